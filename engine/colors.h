// Named colours the game's code uses by name.
#pragma once

#include "engine/sprite.h"

namespace eng::colors {

inline const Color white{1.f, 1.f, 1.f, 1.f};
inline const Color black{0.f, 0.f, 0.f, 1.f};
inline const Color gray{0.5f, 0.5f, 0.5f, 1.f};
inline const Color clear{0.f, 0.f, 0.f, 0.f};
inline const Color red{1.f, 0.f, 0.f, 1.f};
inline const Color green{0.f, 1.f, 0.f, 1.f};
inline const Color yellow{1.f, 1.f, 0.f, 1.f};
inline const Color magenta{1.f, 0.f, 1.f, 1.f};

}  // namespace eng::colors
