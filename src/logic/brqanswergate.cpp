#include "brqanswergate.h"

#include <QCoreApplication>
#include <QEvent>

#include <thread>

bool BRQAnswerGate::Enter()
{
    if (m_closing.load())
        return false;
    m_inFlight.fetch_add(1);
    // A disconnect may have begun between the test and the count.
    if (m_closing.load()) {
        m_inFlight.fetch_sub(1);
        return false;
    }
    return true;
}

void BRQAnswerGate::Leave()
{
    m_inFlight.fetch_sub(1);
}

int BRQAnswerGate::RunWhilePumping(const std::function<int()>& call)
{
    QMutex mutex;
    QWaitCondition doneCond;
    bool done = false;
    int result = 0;
    std::thread helper([&]() {
        const int r = call();
        QMutexLocker lock(&mutex);
        result = r;
        done = true;
        doneCond.wakeAll();
    });
    for (;;) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QMutexLocker lock(&mutex);
        if (done)
            break;
        doneCond.wait(&mutex, 2);
    }
    helper.join();
    return result;
}
