// What the end-to-end tests share: the network lab with its fake servers
// and a relay, the device link started on the lab's servers before the
// registry exists (the registry's own start then finds it running), the
// registry on temporary Res, Data and HOME folders, simulated cameras with
// media on lab hosts, and probes on the camera session's signals.
//
// Threads: the test's main thread is the GUI thread. While a test adds or
// reconnects a camera, that thread sits in the client host's namespace
// (ClientOn), so the link's threads it starts live there too. The probes'
// records sit under one process-wide std::mutex (Probe::Lock), also held
// while a probe is built; their slots run on the link's and the session's
// worker threads (direct connections).
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "fakerelay.h"
#include "medialab.h"
#include "qbrqcamera.h"
#include "qkcameramanager.h"
#include "waitfor.h"

namespace e2e {

using devlinklab::Lab;

using jqtest::WaitFor;

// The main (GUI) thread in a host's namespace for the scope.
class ClientOn {
public:
    explicit ClientOn(int host);
    ~ClientOn();
    ClientOn(const ClientOn&) = delete;
    ClientOn& operator=(const ClientOn&) = delete;

private:
    int home_ = -1;
};

// The hosts of the three kinds of connection, the relay and the registry,
// made once per program: the LAN hosts and the registry by Setup, before any
// test runs; the NAT hosts and the relay by SetupNat, when a test first asks
// (the routers take a while to build).
struct World {
    int lanClient = -1, lanCamera = -1;        // on the switch: found by LAN search
    int natClient = -1, natCamera = -1;        // each behind a cone NAT of its own
    std::unique_ptr<jqtest::FakeRelay> relay;  // at 172.30.0.20, listed by the servers
    QTemporaryDir root;
    QString res, data, home;
    QKCameraManager* registry = nullptr;
};
World& TheWorld();
// Builds the world: lab, link, LAN hosts, folders, registry. Failures end the program.
void Setup();
// Its parts: the two LAN hosts on the lab's switch (once); the client's folders, sound devices and
// registry, for a program whose device link is already on the lab's servers.
void SetupHosts();
void SetupClient();
// The NAT hosts and the relay, once.
void SetupNat();
// Deletes what is left of the cameras, stops the link and removes the folders.
void TearDown();

// A simulated camera with media on a host, logged in to the servers: H.264
// pictures, G.711 sound, a JPEG snapshot and the login of CameraInfo.
std::unique_ptr<cammedia::MediaCamera> StartCamera(int host, const std::string& did, uint16_t product = 0x4D02,
                                                   const cammedia::MediaOptions& media = {},
                                                   const std::function<void(jqtest::SimCameraOptions&)>& edit = {});

// The registry's record of a camera with the simulated camera's login.
CKCameraInfoObj CameraInfo(const QString& did);

// Everything a camera session reports that the tests look at.
class Probe : public QObject {
public:
    explicit Probe(QBRQCamera* camera);

    std::vector<int> Statuses();
    int Pictures();
    // H.264 frames the live worker took from its ring (each also goes to a running recording)
    int LiveFrames();
    QSize LastPictureSize();
    int PlaybackPictures();
    // the time of the first playback picture, -1 before it
    int FirstPlaybackTime();
    bool HaveVersion();
    std::vector<int> TalkStatuses();
    // set answers and the brightness of every camera-parameter answer
    std::vector<int> SetResults();
    std::vector<int> Brightness();
    std::vector<int> AlarmSensitivity();
    std::vector<REC_FILE_INFO> Files();
    std::vector<MSG_START_PLAY_REC_FILE_RESP> PlayStarts();
    std::vector<std::string> DayLists();

private:
    // one lock for every probe's record
    static std::mutex& Lock();
    std::vector<int> statuses_;
    int pictures_ = 0;
    int liveFrames_ = 0;
    QSize size_;
    int playbackPictures_ = 0;
    int firstPlaybackTime_ = -1;
    bool version_ = false;
    std::vector<int> talk_;
    std::vector<int> setResults_;
    std::vector<int> bright_;
    std::vector<int> sensitivity_;
    std::vector<REC_FILE_INFO> files_;
    std::vector<MSG_START_PLAY_REC_FILE_RESP> playStarts_;
    std::vector<std::string> days_;
};

// Adds the camera through the registry with the GUI thread on the client
// host and waits until its session is up (status 11) and the camera's
// version answer is in. The session, or null. A clientHost of -1 stands for
// the namespace the thread is in.
QBRQCamera* AddAndConnect(int clientHost, const QString& did, std::unique_ptr<Probe>* probe);

// Deletes the camera through the registry if a test left early with it still
// there; declare it after the simulated camera.
class DeleteOnExit {
public:
    explicit DeleteOnExit(QString did) : did_(std::move(did)) {}
    ~DeleteOnExit();
    DeleteOnExit(const DeleteOnExit&) = delete;
    DeleteOnExit& operator=(const DeleteOnExit&) = delete;

private:
    QString did_;
};

// Deletes the camera through the registry and waits until the simulated
// camera has no session any more and the link holds nothing for the DID.
void DeleteAndWaitGone(const QString& did, cammedia::MediaCamera& cam);

}  // namespace e2e
