/*
 * Sets up and clears the cameras that the page tests run against, and turns raw link traffic into
 * values a test can compare. A camera is registered, awaited until connected and then idled, so
 * that answers delivered later do not mix with its start-up traffic. Sent records are read back as
 * plain bytes, independent of the record structs. The output capture redirects descriptors 1 and 2
 * for the whole process and needs Begin and End called as a pair.
 */
#include "pageharness.h"

#include "fakecameras.h"
#include "qbrqcamera.h"
#include "qkcameramanager.h"
#include "uitest.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace pagetest {

const char kDid[] = "TIME-000001-ABCDE";
const char kOtherDid[] = "TIME-000002-FGHIJ";
const char kDidOtherCase[] = "time-000001-abcde";

namespace {
// Cameras of earlier tests may still be closing their links on threads of their own, and log.
std::mutex g_qtLogLock;
QString g_qtLog;
}  // namespace

void PageTest::SetUp() {
    uitest::resetFakeCameras();
}

void PageTest::TearDown() {
    // The registry is a singleton, so cameras would outlive the test. All three DIDs are deleted
    // whether or not this test added them.
    QKCameraManager* registry = QKCameraManager::GetInstance();
    for (const QString& did : {QString(kDid), QString(kOtherDid), QString(kDidOtherCase)})
        registry->DeleteCameraInfoByDID(did);
    fakelink::Reset();
}

QBRQCamera* PageTest::AddCamera(const char* did) {
    QKCameraManager* registry = QKCameraManager::GetInstance();
    CKCameraInfoObj info;
    info.m_strDID = did;
    info.m_strDeviceName = "Porch";
    info.m_strUserName = "admin";
    info.m_strPassword = "pw";
    EXPECT_TRUE(registry->InsertOneCameraInfo(info));
    QBRQCamera* camera = registry->GetCameraControllerObjByID(did);
    EXPECT_NE(camera, nullptr);
    if (!camera) return nullptr;
    EXPECT_TRUE(jqtest::WaitFor([&] { return camera->GetCameraConnectStatus() == JQP2P_STATUS_CONNECTED; }));
    Idle(did);
    return camera;
}

void PageTest::MakeXSeries(const char* did) {
    MSG_GET_DEVICE_VERSION_RESP v{};
    std::memcpy(v.szSeries, "X1", 2);
    Deliver(did, JQP2P_MSG_GET_DEVICE_VERSION_RESP, v);
    QBRQCamera* camera = QKCameraManager::GetInstance()->GetCameraControllerObjByID(did);
    ASSERT_NE(camera, nullptr);
    // Clearing the lowest bit lets both 0x30 and 0x31 pass.
    ASSERT_EQ(camera->GetCameraType() & ~1, 0x30);
}

void Idle(const char* did) {
    EXPECT_TRUE(fakelink::WaitIdle(did, 5000, [] { QCoreApplication::processEvents(); }));
    QCoreApplication::processEvents();
}

void DeliverResult(const char* did, unsigned msg, int8_t result) {
    MSG_SET_RESULT_RESP r{};
    // The field is unsigned, so a result of -1 travels as 0xFF.
    r.result = static_cast<uint8_t>(result);
    Deliver(did, msg, r);
}

std::vector<std::vector<char>> Sent(int msg) {
    std::vector<std::vector<char>> records;
    for (const fakelink::Call& call : fakelink::Calls(fakelink::Call::SendMsg, msg)) records.push_back(call.bytes);
    return records;
}

int32_t IntAt(const std::vector<char>& bytes, std::size_t offset) {
    uint32_t v = 0;
    // Bytes past the end count as zero. The bytes 80 70 00 00 (hex) give 0x7080, which is 28800.
    for (std::size_t i = 0; i < 4 && offset + i < bytes.size(); ++i)
        v |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return static_cast<int32_t>(v);
}

void Type(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    edit->del();
    edit->insert(text);
}

void OutputCapture::Begin() {
    {
        const std::lock_guard<std::mutex> hold(g_qtLogLock);
        g_qtLog.clear();
    }
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& msg) {
        const std::lock_guard<std::mutex> hold(g_qtLogLock);
        g_qtLog += msg + "\n";
    });
    // Flushing first sends text already buffered to the old target, not into the capture.
    std::fflush(stdout);
    std::fflush(stderr);
    std::snprintf(path_, sizeof path_, "%s", "/tmp/timealarm_logXXXXXX");
    fd_ = mkstemp(path_);
    ASSERT_GE(fd_, 0);
    savedOut_ = dup(1);
    savedErr_ = dup(2);
    dup2(fd_, 1);
    dup2(fd_, 2);
}

QByteArray OutputCapture::End() {
    // Buffered text must reach the file before the descriptors are switched back.
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(savedOut_, 1);
    dup2(savedErr_, 2);
    close(savedOut_);
    close(savedErr_);
    qInstallMessageHandler(nullptr);
    QByteArray captured;
    // Opening by path gives a fresh read position at the start; fd_ stands at the end of what was
    // written.
    if (FILE* f = std::fopen(path_, "rb")) {
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) captured.append(buf, static_cast<int>(n));
        std::fclose(f);
    }
    close(fd_);
    unlink(path_);
    const std::lock_guard<std::mutex> hold(g_qtLogLock);
    // The Qt log follows the file's content, so the order between the two is not kept.
    return captured + g_qtLog.toUtf8();
}

}  // namespace pagetest
