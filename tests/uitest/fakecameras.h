// Cameras for page tests: the registry emptied, and cameras registered that the fake device link
// connects at once (H.264 video, G.711 sound).
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace uitest {

// Resets the fake link, deletes every camera of the registry and makes the link connect every
// camera it is asked for, with H.264 video and G.711 sound at the resolution byte given.
void resetFakeCameras(uint8_t resolution = 0);

// Registers `count` cameras "Camera 1".. with the DIDs "<prefix>-000001-ABCDE".. (user "admin",
// password "pw") and waits until each is connected and its link calls have settled. Returns
// their DIDs, or an empty list when one did not connect.
QStringList addConnectedCameras(const QString& prefix, int count);

}  // namespace uitest
