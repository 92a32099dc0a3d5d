// What the date-and-time and alarm page tests share: cameras registered and connected on the fake
// device link, answers delivered from the link's own threads, what the pages sent, and a capture
// of everything the process prints while a step runs.
#pragma once

#include "fakelink.h"
#include "jqp2p_api.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

class QBRQCamera;
class QLineEdit;

namespace pagetest {

extern const char kDid[];
extern const char kOtherDid[];
// kDid in other letter case: another camera to the registry and to the pages.
extern const char kDidOtherCase[];

class PageTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Registers the camera and waits until it is connected and its start-up calls settled.
    QBRQCamera* AddCamera(const char* did);
    // Makes the camera an X-series one, as its version answer does.
    void MakeXSeries(const char* did);
};

// Waits until every queued delivery of the DID was handed over, pumping the GUI thread (the
// answers come through blocking connections), then runs what the pages queued for themselves.
void Idle(const char* did);

template <typename Rec>
void Deliver(const char* did, unsigned msg, const Rec& rec) {
    ASSERT_TRUE(fakelink::DeliverAnswer(did, msg, &rec, sizeof rec));
    Idle(did);
}

void DeliverResult(const char* did, unsigned msg, int8_t result);

// The records of every JQP2P_SendMsg of `msg`, in order.
std::vector<std::vector<char>> Sent(int msg);

// Reads a little-endian int32 of a sent record.
int32_t IntAt(const std::vector<char>& bytes, std::size_t offset);

// As if the user typed `text` into the edit (replacing what it held): the edit's own limits
// apply and textEdited is emitted.
void Type(QLineEdit* edit, const QString& text);

// Everything written to stdout, stderr and the Qt log between Begin and End.
class OutputCapture {
public:
    void Begin();
    QByteArray End();

private:
    int fd_ = -1;
    int savedOut_ = -1;
    int savedErr_ = -1;
    char path_[64] = {};
};

}  // namespace pagetest
