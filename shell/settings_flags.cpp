/*
 * Loads and stores all the flags as one boolean array under kFlagsKey.
 */
#include "shell/settings_flags.h"

#include "shell/stored_arrays.h"

SettingsFlags SettingsFlags::load() {
  return SettingsFlags(StoredArrays::readBools(kFlagsKey, false, Flag::kCount));
}

bool SettingsFlags::store() const { return StoredArrays::writeBools(kFlagsKey, flags_); }
