/*
 * Forwards the call to the host as one request without arguments.
 */
#include "services/notification_manager.h"

#include "services/host_names.h"
#include "services/host_road.h"

void NotificationManager::SendNotif() { services::request(host_method::SetNotification); }
