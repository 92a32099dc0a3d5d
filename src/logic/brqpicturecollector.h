// The receivers' side of a decode loop's picture hand-over: the worker queues the collect of each
// picture it sent to this object, which lives on the receivers' thread, so the collect runs there
// after every receiver the picture was queued to has had it (a thread's events run in order).
// The collect is queued by its name with the ticket as its one argument: Qt copies the number,
// and nothing of ours crosses the threads inside Qt's own hand-over, which the thread checker
// cannot follow.
//
// Threads: made and destroyed on the receivers' thread, where the collect function runs; Queue()
// may be called from any thread while the collector exists. The function is set at construction.
#pragma once

#include <QObject>

#include <cstdint>
#include <functional>

namespace brq {

class PictureCollector : public QObject {
    Q_OBJECT

public:
    explicit PictureCollector(std::function<void(uint64_t ticket)> collect);

    // Any thread: the collect of ticket runs on this object's thread, after what was queued there
    // before. False when it could not be queued.
    bool Queue(uint64_t ticket);

private:
    Q_INVOKABLE void Collect(quint64 ticket);

    const std::function<void(uint64_t ticket)> collect_;
};

}  // namespace brq
