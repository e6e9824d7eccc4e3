#pragma once
// What the transport faces and the song steps of the panel start: the player session's own
// routines, named as the panel knows them.
#include <cstdint>

namespace player {

class TransportFaces {
public:
    virtual ~TransportFaces() = default;
    virtual void PlaySong() = 0;
    virtual void PauseResume() = 0;
    virtual void StopSong() = 0;
    virtual void PrevSong() = 0;
    virtual void NextSong() = 0;
    virtual void CmdAuto_Click() = 0;
    // The device's notice after a transport face: the argument is ignored.
    virtual void UpdateDeviceState(int32_t ignored) = 0;
};

} // namespace player
