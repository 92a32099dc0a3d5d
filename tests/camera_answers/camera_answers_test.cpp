// The camera session's answer path on the fake device link: every answer number to its
// handler and signal, short answers dropped, the Wi-Fi scan, SD-card lists, the version
// answer and camera series, talk answers, and the reaction to each connection status.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaMethod>
#include <QMetaType>
#include <QSignalSpy>

#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "answerstestsupport.h"
#include "brqcomfuncore.h"
#include "brqdeviceicon.h"
#include "brqdirectonly.h"
#include "h264split.h"
#include "jpegdeclaring.h"
#include "mediafixtures.h"
#include "qbrqcamera.h"

// Opens the session's inner state to the tests. The setters store into the flags and start no
// thread, so a stream can count as running with nothing behind it; the tests that set such flags
// put them back to 0 before the camera is destroyed.
class QBRQCameraTestPeer {
public:
    static int Series(QBRQCamera& c) { return c.m_nCameraType.load(); }
    static void SetSeries(QBRQCamera& c, int v) { c.m_nCameraType.store(v); }
    static BRQCameraVersionInfo Version(QBRQCamera& c) { return c.GetCameraVersionInfo(); }
    static int TalkRequest(QBRQCamera& c) { return c.m_nTalkRequestStatus.load(); }
    static void SetVideoRunning(QBRQCamera& c, int v) { c.m_bVideoPlayThreadRuning.store(v); }
    static void SetAudioRunning(QBRQCamera& c, int v) { c.m_bAudioPlayThreadRuning.store(v); }
    static void SetTalkRunning(QBRQCamera& c, int v) { c.m_bTalkThreadRuning.store(v); }
    static void SetTalkWanted(QBRQCamera& c, int v) { c.m_bTalkWanted.store(v); }
    static int Saturation(QBRQCamera& c) { return c.m_nSaturation.load(); }
    static int Resolution(QBRQCamera& c) { return c.m_nVideoResolution.load(); }
};

namespace {

using jqtest::AnswerBytes;
using jqtest::kTestDid;

class CameraAnswers : public ::testing::Test {
protected:
    // The link is cleared before the camera is built, so calls recorded by an earlier test are not
    // counted in this one.
    void SetUp() override {
        jqtest::ResetFakeLink();
        cam = std::make_unique<QBRQCamera>(kTestDid, "admin", "secret");
    }
    // The camera goes first: whatever it does with the link while it ends is then wiped by the
    // reset and cannot reach the next test.
    void TearDown() override {
        cam.reset();
        jqtest::ResetFakeLink();
    }
    // Plays the part of the device link by calling the session's callback on the test thread. The
    // tests look at their spies right afterwards without running an event loop, so they rely on
    // the signals being emitted before the callback returns. An empty answer is passed as a null
    // pointer with length 0.
    void Send(unsigned type, const std::vector<char>& bytes) {
        cam->DidReceiveSDKAllMsgCallBack(kTestDid, type, bytes.empty() ? nullptr : bytes.data(),
                                         static_cast<unsigned>(bytes.size()));
    }
    std::unique_ptr<QBRQCamera> cam;
};

// Every pointer or record type that a signal of the camera carries must be queueable.
TEST(CameraAnswerTypes, EveryRecordTypeOfASignalIsRegistered) {
    const QMetaObject& mo = QBRQCamera::staticMetaObject;
    int checked = 0;
    // Starting at methodOffset leaves out the methods inherited from the base class, so the check
    // covers the camera's own signals.
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
        const QMetaMethod m = mo.method(i);
        if (m.methodType() != QMetaMethod::Signal) continue;
        for (const QByteArray& t : m.parameterTypes()) {
            // The names are matched by a part of the text, so a record is found whether the signal
            // carries it as a const pointer or by value.
            if (t.contains("MSG_") || t.contains("REC_FILE_INFO") || t.contains("JQP2P_") || t == "const char*") {
                // The lookup by name gives UnknownType for a type that was not registered. A
                // queued connection with such an argument fails at run time and not when
                // compiling, which is why a new signal has to be caught here.
                EXPECT_NE(QMetaType::type(t.constData()), int(QMetaType::UnknownType))
                    << m.methodSignature().constData() << " " << t.constData();
                ++checked;
            }
        }
    }
    // Without a lower bound the test would pass with nothing checked, for example after the
    // records were renamed and the filter above no longer matched.
    EXPECT_GE(checked, 20);
}

TEST_F(CameraAnswers, EachAnswerReachesItsSignalWithTheCameraCopy) {
    struct Case {
        unsigned type;
        unsigned size;
        const char* signal;
        bool pointerCopy;  // the second argument points at the camera's copy of the record
    } cases[] = {
        {0x121, 56, SIGNAL(signal_GetCameraParams(QString, const MSG_GET_CAMERA_PARAM_RESP*)), true},
        {0x131, 812, SIGNAL(signal_GetDeviceCurrentWifiParams(QString, const MSG_GET_CURRENT_WIFI_RESP*)), true},
        {0x141, 392, SIGNAL(signal_GetUserInfo(QString, const MSG_GET_USER_INFO_RESP*)), true},
        {0x151, 80, SIGNAL(signal_GetDateTimeParams(QString, const MSG_GET_DATETIME_RESP*)), true},
        {0x161, 332, SIGNAL(signal_GetFTPInfo(QString, const MSG_GET_FTP_INFO_RESP*)), true},
        {0x171, 648, SIGNAL(signal_GetEmailInfo(QString, const MSG_GET_EMAIL_INFO_RESP*)), true},
        {0x181, 272, SIGNAL(signal_GetAlarmInfo(QString, const MSG_GET_ALARM_INFO_RESP*)), true},
        {0x191, 112, SIGNAL(signal_GetSDCardParams(QString, const MSG_GET_SDCARD_REC_PARAM_RESP*)), true},
        {0x1A1, 352, SIGNAL(signal_GetDeviceHardVersionInfo(QString, const MSG_GET_DEVICE_VERSION_RESP*)), true},
        {0x1A7, 144,
         SIGNAL(signal_ReceiveGetRemoteRecordDayByMonthResp(QString, const MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP*)),
         true},
        {0x123, 16, SIGNAL(signal_SetCameraParamsFinished(QString, int)), false},
        {0x125, 16, SIGNAL(signal_SetRecoverDefaultParamsFinished(QString, int)), false},
        {0x133, 16, SIGNAL(signal_SetDeviceCurrentWifiFinished(QString, int)), false},
        {0x143, 16, SIGNAL(signal_SetUserInfoFinished(QString, int)), false},
        {0x153, 16, SIGNAL(signal_SetDateTimeFinished(QString, int)), false},
        {0x163, 16, SIGNAL(signal_SetFTPInfoFinished(QString, int)), false},
        {0x173, 16, SIGNAL(signal_SetEmailInfoFinished(QString, int)), false},
        {0x183, 16, SIGNAL(signal_SetAlarmInfoFinished(QString, int)), false},
        {0x193, 16, SIGNAL(signal_SetSDCardParamsFinished(QString, int)), false},
        {0x1AB, 144,
         SIGNAL(signal_ReceiveTheStartPlayRemoteRecordFileResp(QString, const MSG_START_PLAY_REC_FILE_RESP&)), false},
        {0x1AD, 136, SIGNAL(signal_ReceiveTheStopPlayRemoteRecordFileResp(QString, const MSG_STOP_PLAY_REC_FILE_RESP&)),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "answer 0x" << c.type);
        QSignalSpy spy(cam.get(), c.signal);
        // The signals are given as text, so a changed signature is noticed here at run time and
        // not by the compiler.
        ASSERT_TRUE(spy.isValid());
        // The seed comes from the type, so 0x131 is filled from 0x31 upwards and consecutive bytes
        // differ; a shifted or partly copied record does not compare equal.
        std::vector<char> bytes = AnswerBytes(c.size, static_cast<char>(c.type & 0x7F));
        // In the table the 16-byte answers are the ones that carry a result. Only the first byte
        // is set to 0xFF and the others keep the pattern: 0x123 arrives as FF 24 25 26, so the
        // expected -1 comes out only when the result is read as one signed byte and not as a whole
        // int.
        if (c.size == 16) bytes[0] = static_cast<char>(0xFF);  // a set result of -1
        // One byte short: dropped.
        std::vector<char> shorter(bytes.begin(), bytes.end() - 1);
        // The bytes are copied into a shorter vector instead of passing a smaller length, so a
        // handler that read the whole record anyway would leave the buffer, which a memory checker
        // can notice.
        Send(c.type, shorter);
        EXPECT_EQ(spy.count(), 0);
        Send(c.type, bytes);
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(spy.at(0).at(0).toString(), QString(kTestDid));
        if (c.size == 16) {
            EXPECT_EQ(spy.at(0).at(1).toInt(), -1);
        }
        if (c.pointerCopy) {
            // The signal's pointer is the camera's copy, holding the whole answer.
            const void* p = *reinterpret_cast<const void* const*>(spy.at(0).at(1).constData());
            // The spy keeps each argument in a QVariant whose payload is the pointer itself, hence
            // the extra level of indirection when p is read.
            ASSERT_NE(p, nullptr);
            // The test's own buffer is still alive at this point, so comparing the contents alone
            // would also pass if the signal handed on the callback's pointer. The addresses have
            // to differ to prove a copy, and the copy has to outlast the callback because it is
            // read after Send returned.
            EXPECT_NE(p, static_cast<const void*>(bytes.data()));
            EXPECT_EQ(std::memcmp(p, bytes.data(), c.size), 0);
        }
    }
}

TEST_F(CameraAnswers, AnswersWithoutHandlerAndForeignDidsGiveNothing) {
    QSignalSpy any(cam.get(), SIGNAL(signal_SetCameraParamsFinished(QString, int)));
    QSignalSpy status(cam.get(), SIGNAL(signal_DeviceStatusChanged(QString, int)));
    QSignalSpy broadcast(cam.get(), SIGNAL(signal_broadcastDeviceStatusChanged(QString, int)));
    // 16 bytes are enough for a set result, so these answers are ignored for their number and not
    // for their length.
    for (unsigned type : {0x127u, 0x185u, 0x187u, 0x189u, 0x7777u}) Send(type, AnswerBytes(16, 1));
    Send(0x999, {});
    // The temporary vector lives until the end of the full expression, so its data stays valid
    // through the call. The same type and length with the camera's own DID would raise the signal,
    // so the DID alone makes the difference.
    cam->DidReceiveSDKAllMsgCallBack("OTHER-000001-XXXXX", 0x123, AnswerBytes(16, 0).data(), 16);
    EXPECT_EQ(any.count(), 0);
    // A status of another DID is still broadcast, but not taken.
    std::vector<char> st = jqtest::StatusBytes(8);
    cam->DidReceiveSDKAllMsgCallBack("OTHER-000001-XXXXX", 0x100, st.data(), 64);
    EXPECT_EQ(broadcast.count(), 1);
    EXPECT_EQ(status.count(), 0);
    // The status stays at its starting value 0 although the broadcast signal went out: only a
    // status for the camera's own DID may change the session.
    EXPECT_EQ(cam->GetCameraStatus(), 0);
    // A null DID is dropped like a foreign one and must not be turned into a string or compared
    // first.
    cam->DidReceiveSDKAllMsgCallBack(nullptr, 0x123, AnswerBytes(16, 0).data(), 16);
    EXPECT_EQ(any.count(), 0);
}

TEST_F(CameraAnswers, DeviceSnapshotBecomesTheThumbnail) {
    QTemporaryDir res;
    ASSERT_TRUE(res.isValid());
    // The override applies to the whole process and sends the thumbnail into the temporary
    // directory. It is cleared at the end of the test, since the directory is deleted with res and
    // later tests would otherwise look for icons there.
    BRQComFunCore::SetMyAppResPathOverride(res.path());
    ASSERT_TRUE(QDir(res.path()).mkpath("AppDeviceIcon"));
    std::vector<std::string> order;
    QImage shown;
    // Both handlers append to one list, so the test sees the order of the two signals, raw data
    // before the decoded image, which two separate spies would not show.
    auto a = brq::ConnectDirect(cam.get(), &QBRQCamera::signal_SucceedSnapOnePictureData,
                                [&](QString, const char*, int n) { order.push_back("data " + std::to_string(n)); });
    auto b = QObject::connect(cam.get(), &QBRQCamera::signal_SucceedSnapOnePicture, [&](QString, const QImage& i) {
        order.push_back("image");
        shown = i;
    });
    char path[512];
    std::snprintf(path, sizeof path, JQ_MEDIA_JPEG_PATTERN, 1);
    const jqtest::Bytes jpeg = jqtest::ReadFile(path);
    Send(0x129, std::vector<char>(jpeg.begin(), jpeg.end()));
    const std::vector<std::string> expected = {"data " + std::to_string(jpeg.size()), "image"};
    EXPECT_EQ(order, expected);
    // Kept no larger than the pages draw it.
    const QSize icon =
        QSize(JQ_MEDIA_JPEG_WIDTH, JQ_MEDIA_JPEG_HEIGHT).scaled(brq::DeviceIconBox(), Qt::KeepAspectRatio);
    // The expected size is the fixture's size fitted into the icon box with its proportions kept.
    // The signal's image and the stored file must both have it, so the scaling has to come before
    // both.
    EXPECT_EQ(shown.size(), icon);
    const QString thumb = QDir(res.path()).filePath(QString("AppDeviceIcon/") + kTestDid + ".jpg");
    EXPECT_EQ(QImage(thumb).size(), icon);
    // Not a picture, or one declaring more pixels than a camera may send (never decoded): both
    // signals, a null image, the old thumbnail stays.
    const jqtest::Bytes hostile = jqtest::JpegDeclaring(20000, 20000);
    for (const std::vector<char>& bytes :
         {std::vector<char>(100, 0x33), std::vector<char>(hostile.begin(), hostile.end())}) {
        // The list is cleared for each input, so both signals have to come again each time; a null
        // image left from the first input cannot hide an absent signal for the second.
        order.clear();
        Send(0x129, bytes);
        EXPECT_EQ(order, std::vector<std::string>({"data " + std::to_string(bytes.size()), "image"}));
        EXPECT_TRUE(shown.isNull());
        EXPECT_EQ(QImage(thumb).size(), icon);
    }
    // The lambdas hold references to locals of this function, while the camera lives on until
    // TearDown. Left connected, a signal during its destruction would write into variables that no
    // longer exist.
    QObject::disconnect(a);
    QObject::disconnect(b);
    BRQComFunCore::SetMyAppResPathOverride(QString());
}

// Icons stored before they were bounded are read scaled down; one that claims more than a camera
// may send, or no picture at all, is not read.
TEST_F(CameraAnswers, StoredIconsAreReadNoLargerThanThePagesDrawThem) {
    QTemporaryDir res;
    ASSERT_TRUE(res.isValid());
    BRQComFunCore::SetMyAppResPathOverride(res.path());
    ASSERT_TRUE(QDir(res.path()).mkpath("AppDeviceIcon"));
    // Writes the file where LoadDeviceIcon looks for it and reports a short write as a failure.
    // The file is closed when f goes out of scope, so the bytes are in place before the icon is
    // read.
    auto store = [&](const QString& did, const QByteArray& bytes) {
        QFile f(brq::DeviceIconPath(did));
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    auto encoded = [](QSize size, const char* format) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return bytes;
    };
    const jqtest::Bytes hostile = jqtest::JpegDeclaring(20000, 20000);
    struct Case {
        const char* did;
        QByteArray bytes;
        QSize expected;
    } cases[] = {
        {"ICON-000001-LARGE", encoded(QSize(1280, 960), "JPEG"), QSize(320, 240)},
        {"ICON-000002-SMALL", encoded(QSize(100, 50), "PNG"), QSize(100, 50)},
        {"ICON-000003-HUGEE", QByteArray(reinterpret_cast<const char*>(hostile.data()), int(hostile.size())),
         QSize(0, 0)},
        {"ICON-000004-JUNKK", QByteArray(300, 'x'), QSize(0, 0)},
    };
    // The large picture shrinks by a quarter on each side, from 1280x960 to 320x240, while 100x50
    // stays as it is, so small icons are not enlarged. A null image has size 0x0, which is how the
    // two rejected files show.
    for (const Case& c : cases) {
        ASSERT_TRUE(store(c.did, c.bytes)) << c.did;
        EXPECT_EQ(brq::LoadDeviceIcon(c.did).size(), c.expected) << c.did;
    }
    EXPECT_TRUE(brq::LoadDeviceIcon("ICON-000005-NONEE").isNull());
    BRQComFunCore::SetMyAppResPathOverride(QString());
}

// Every page builds its cells and rows again at each change of the cameras: a stored icon is
// decoded once and shared while its file's bytes stay as they were, and read again as soon as they
// change, however soon and whatever the file's size.
TEST_F(CameraAnswers, StoredIconsAreDecodedOnceWhileTheirBytesStay) {
    QTemporaryDir res;
    ASSERT_TRUE(res.isValid());
    BRQComFunCore::SetMyAppResPathOverride(res.path());
    ASSERT_TRUE(QDir(res.path()).mkpath("AppDeviceIcon"));
    const QString did = "ICON-000006-TWICE";
    // Pictures of one size and format make files of one length.
    auto store = [&](const QColor& colour) {
        // BMP stores these pixels without loss, so the colours can be compared exactly, which JPEG
        // would not allow.
        QImage image(64, 32, QImage::Format_RGB32);
        image.fill(colour);
        return image.save(brq::DeviceIconPath(did), "BMP");
    };
    // A null icon gives an invalid colour, which equals none of the expected ones, so a failed
    // load shows as a failed comparison and not as a read outside the image.
    auto colourOf = [](const QImage& icon) { return icon.isNull() ? QColor() : icon.pixelColor(32, 16); };
    ASSERT_TRUE(store(Qt::red));
    const QImage first = brq::LoadDeviceIcon(did);
    EXPECT_EQ(colourOf(first), QColor(Qt::red));
    // Copies of a QImage that share their pixels have the same cacheKey, while a second decoding
    // would produce a new one even for equal pixels.
    EXPECT_EQ(brq::LoadDeviceIcon(did).cacheKey(), first.cacheKey()) << "the same copy, not decoded again";
    const qint64 length = QFileInfo(brq::DeviceIconPath(did)).size();
    ASSERT_TRUE(store(Qt::blue));
    // The equal length is a precondition of the next check: it shows that the change is noticed by
    // something other than the file size. The two writes also follow closely, so a coarse file
    // time might not differ.
    ASSERT_EQ(QFileInfo(brq::DeviceIconPath(did)).size(), length);
    EXPECT_EQ(colourOf(brq::LoadDeviceIcon(did)), QColor(Qt::blue));
    // With the file gone a copy decoded earlier must not be served, so the file has to be
    // consulted on each load.
    ASSERT_TRUE(QFile::remove(brq::DeviceIconPath(did)));
    EXPECT_TRUE(brq::LoadDeviceIcon(did).isNull());
    EXPECT_EQ(colourOf(first), QColor(Qt::red)) << "a copy already handed out stays as it was";
    BRQComFunCore::SetMyAppResPathOverride(QString());
}

TEST_F(CameraAnswers, ImageParametersAreTaken) {
    MSG_GET_CAMERA_PARAM_RESP r{};
    // Each field gets a value of its own, so two fields taken in the wrong order would show.
    r.nResolution = 4;
    r.nBright = 77;
    r.nContrast = 9;
    r.nHue = 123;
    r.nSaturation = 99;
    r.bOSD = 0;
    r.nMode = 1;
    r.nFlip = 3;
    r.nIRLed = 0x7FFFFFFF;  // only its first byte counts, signed
    std::vector<char> b(reinterpret_cast<char*>(&r), reinterpret_cast<char*>(&r) + sizeof r);
    // Byte 40 is the first byte of nIRLed. On a little-endian machine 0x7FFFFFFF is stored as FF
    // FF FF 7F, so this byte alone reads as -1. With 1 put there below, the whole int would be
    // 0x7FFFFF01, yet the camera has to hold 1.
    b[40] = static_cast<char>(0xFF);
    Send(0x121, b);
    EXPECT_EQ(QBRQCameraTestPeer::Resolution(*cam), 4);
    EXPECT_EQ(cam->m_nBright.load(), 77);
    EXPECT_EQ(cam->m_nContrast.load(), 9);
    EXPECT_EQ(QBRQCameraTestPeer::Saturation(*cam), 99);
    EXPECT_EQ(cam->m_nFlip.load(), 3);
    EXPECT_EQ(cam->m_nIRLed.load(), -1);
    b[40] = 1;
    Send(0x121, b);
    EXPECT_EQ(cam->m_nIRLed.load(), 1);
}

TEST_F(CameraAnswers, WifiScanAnnouncesTheClampedCount) {
    struct Case {
        int32_t count;
        int entries;
    } cases[] = {{3, 3}, {1, 1}, {0, 0}, {-5, 0}, {50, 50}, {51, 50}, {INT32_MAX, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        std::vector<int> indices;
        std::vector<bool> ends;
        int all = 0;
        int allCount = -1;
        // The signal for the whole list has to come before those for the single entries, which the
        // empty index list checks, and its record already carries the clamped count: 51 arrives as
        // 50.
        auto a = QObject::connect(cam.get(), &QBRQCamera::signal_GetAllScanWifi,
                                  [&](QString, const MSG_GET_WIFI_LIST_RESP* p) {
                                      ++all;
                                      allCount = p->nResultCount;
                                      EXPECT_TRUE(indices.empty());
                                  });
        auto o = QObject::connect(cam.get(), &QBRQCamera::signal_GetOneWifiObjWhenScanWifi,
                                  [&](QString, const JQP2P_RESULT_WIFI_INFO* p, int i, bool end) {
                                      indices.push_back(i);
                                      ends.push_back(end);
                                      EXPECT_EQ(p->nChannel, i + 1);
                                  });
        MSG_GET_WIFI_LIST_RESP r{};
        r.nResultCount = c.count;
        // Each entry carries its index plus one as the channel, so the handler above can tell that
        // index i really points at entry i. All entries are filled whatever the count says; a
        // count of 3 must still stop after index 2.
        for (int i = 0; i < JQP2P_MAX_WIFI_LIST; ++i) r.wifi[i].nChannel = i + 1;
        Send(0x135, std::vector<char>(reinterpret_cast<char*>(&r), reinterpret_cast<char*>(&r) + sizeof r));
        // The handlers refer to variables of this round of the loop. They have to go before the
        // next round, or the old ones would run again with dead references.
        QObject::disconnect(a);
        QObject::disconnect(o);
        // A count of zero or below gives no signal at all, not even the one for the whole list, so
        // a listener gets no end mark for an empty scan.
        EXPECT_EQ(all, c.entries > 0 ? 1 : 0);
        ASSERT_EQ(static_cast<int>(indices.size()), c.entries);
        for (int i = 0; i < c.entries; ++i) {
            EXPECT_EQ(indices[static_cast<std::size_t>(i)], i);
            EXPECT_EQ(ends[static_cast<std::size_t>(i)], i == c.entries - 1);
        }
        if (c.entries > 0) {
            EXPECT_EQ(allCount, c.entries);
        }
    }
}

TEST_F(CameraAnswers, RecordFileListBatches) {
    struct Case {
        int32_t first, last, total;
        int held;  // entries really in the answer
        int entries;
        bool all;
    } cases[] = {
        {0, 9, 10, 10, 10, true}, {0, 9, 25, 10, 10, false}, {20, 24, 25, 5, 5, true},
        {9, 3, 25, 0, 0, false},  {0, 9, 25, 3, 3, false},  // the head claims ten, the answer holds three
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << ".." << c.last << " of " << c.total);
        // The buffer is as long as the entries it really holds and not as the head claims. For
        // 0..9 with three held it has 24 + 3 * 200 = 624 bytes, and a fourth entry would lie
        // outside it.
        std::vector<char> b(24 + 200 * static_cast<std::size_t>(c.held), 0);
        MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP head{};
        head.nResult = 0;
        head.nFileTotal = c.total;
        head.nBeginNo = c.first;
        head.nEndNo = c.last;
        std::memcpy(b.data(), &head, sizeof head);
        for (int i = 0; i < c.held; ++i) {
            REC_FILE_INFO e{};
            // The length in seconds doubles as a mark of the entry: 100 for the first, 101 for the
            // second, so order and offset can be checked from the signal.
            e.nTimeLenSec = 100 + i;
            std::snprintf(e.szFilePath, sizeof e.szFilePath, "/sd/rec_%d.h264", i);
            std::memcpy(b.data() + 24 + 200 * i, &e, sizeof e);
        }
        int whole = 0;
        // Starts as the opposite of the expected value, so the check below fails if the handler
        // never sets it.
        bool wholeAll = !c.all;
        std::vector<int> lens;
        std::vector<bool> ends, alls;
        auto a = QObject::connect(cam.get(), &QBRQCamera::signal_ReceiveGetAllRemoteRecordFilesByDayResp,
                                  [&](QString, int, const MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP* p, bool all) {
                                      ++whole;
                                      wholeAll = all;
                                      // The head is handed on as it came: with three entries held,
                                      // nEndNo still says 9. A listener must not take the number
                                      // of entries from it.
                                      EXPECT_EQ(p->nEndNo, c.last);
                                  });
        auto o = QObject::connect(cam.get(), &QBRQCamera::signal_ReceiveTheGetOneRemoteRecordFilesByDayResp,
                                  [&](QString, int, const REC_FILE_INFO* e, bool end, bool all) {
                                      lens.push_back(e->nTimeLenSec);
                                      ends.push_back(end);
                                      alls.push_back(all);
                                  });
        Send(0x1A9, b);
        QObject::disconnect(a);
        QObject::disconnect(o);
        // The signal for the whole answer comes once even when no entry follows, as for 9..3,
        // unlike the Wi-Fi scan, which stays silent when empty.
        EXPECT_EQ(whole, 1);
        EXPECT_EQ(wholeAll, c.all);
        ASSERT_EQ(static_cast<int>(lens.size()), c.entries);
        for (int i = 0; i < c.entries; ++i) {
            const auto k = static_cast<std::size_t>(i);
            EXPECT_EQ(lens[k], 100 + i);
            // The end mark follows the entries read and not the claimed range: in the last case it
            // is on index 2, the third entry, while the all flag stays false for each of them
            // because 9 is not the last of 25.
            EXPECT_EQ(ends[k], i == c.entries - 1);
            EXPECT_EQ(alls[k], c.all);
        }
    }
}

TEST_F(CameraAnswers, VersionAnswerSetsTextsAndSeriesAfterItsSignal) {
    struct Case {
        const char* code;
        int before;
        int after;
    } cases[] = {{"M2", 0xFF, 0x23}, {"M7", 0xFF, 0x20}, {"X0", 0xFF, 0x31}, {"X9", 0xFF, 0x30}, {"L", 0xFF, 0x10},
                 {"H1", 0xFF, 1},    {"B", 0xFF, 0},     {"Q1", 0xFF, 0xFF}, {"", 0x23, 0x23},   {"Q1", 0x23, 0x23}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // One camera serves all the cases, so the series left by the case before has to be
        // replaced. Without this Q1 would keep the value of the former case instead of the one
        // listed.
        QBRQCameraTestPeer::SetSeries(*cam, c.before);
        MSG_GET_DEVICE_VERSION_RESP v{};
        // The field is full and has no terminating zero, so its text must be cut at the field's 32
        // bytes. Reading on to the next zero would add the bytes that follow it to the product
        // name.
        std::memset(v.szProduct, 'P', sizeof v.szProduct);  // 32 bytes, no zero
        std::strcpy(v.szVendor, "Vendor");
        std::strcpy(v.szP2PApiVer, "1.2.3");
        std::strcpy(v.szSeries, c.code);
        int seenInSlot = -1;
        auto conn =
            QObject::connect(cam.get(), &QBRQCamera::signal_GetDeviceHardVersionInfo,
                             [&](QString, const MSG_GET_DEVICE_VERSION_RESP*) { seenInSlot = cam->GetCameraType(); });
        Send(0x1A1, std::vector<char>(reinterpret_cast<char*>(&v), reinterpret_cast<char*>(&v) + sizeof v));
        QObject::disconnect(conn);
        // A slot connected directly still sees the former series while the signal runs: for M2 it
        // reads 0xFF, and 0x23 holds only after the callback is done. Code that needs the new
        // series cannot take it from GetCameraType inside this slot.
        EXPECT_EQ(seenInSlot, c.before);
        EXPECT_EQ(cam->GetCameraType(), c.after);
        const BRQCameraVersionInfo info = QBRQCameraTestPeer::Version(*cam);
        // The DID and the user name come from the session's constructor, since the answer was
        // given neither.
        EXPECT_EQ(info.m_strDID, QString(kTestDid));
        EXPECT_EQ(info.m_strUserName, QString("admin"));
        EXPECT_EQ(info.m_strProduct, QString(32, 'P'));
        EXPECT_EQ(info.m_strVendor, QString("Vendor"));
        EXPECT_EQ(info.m_strP2PApiVersion, QString("1.2.3"));
        EXPECT_EQ(info.m_strSeriesCode, QString(c.code));
    }
}

TEST_F(CameraAnswers, TalkAnswers) {
    struct Case {
        uint8_t result;
        int status;
        int gathers;
    } cases[] = {{0, 0, 1}, {1, 1, 0}, {2, 2, 0}, {7, 3, 0}};
    // A grant counts only while talk is wanted; without this flag the first case would send a stop
    // instead of starting to gather sound.
    QBRQCameraTestPeer::SetTalkWanted(*cam, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        QSignalSpy gather(cam.get(), SIGNAL(signal_StartGatherSendTalkAudio()));
        QSignalSpy succeed(cam.get(), SIGNAL(signal_GetTheTalkStatusSucceed(QString, int)));
        QSignalSpy request(cam.get(), SIGNAL(signal_talkRequestStatusChanged(QString, int, int)));
        std::vector<char> b = AnswerBytes(16, 0);
        // Only the first byte holds the result, and the others keep the pattern 1 to 15. The
        // results 0, 1 and 2 become the status as they are, and 7, a value outside them, becomes
        // 3.
        b[0] = static_cast<char>(c.result);
        Send(0x115, b);
        EXPECT_EQ(QBRQCameraTestPeer::TalkRequest(*cam), c.status);
        // Only a grant, result 0, starts gathering sound, while both status signals below come for
        // refusals as well.
        EXPECT_EQ(gather.count(), c.gathers);
        ASSERT_EQ(succeed.count(), 1);
        EXPECT_EQ(succeed.at(0).at(1).toInt(), c.status);
        ASSERT_EQ(request.count(), 1);
        EXPECT_EQ(request.at(0).at(1).toInt(), c.status);
        EXPECT_EQ(request.at(0).at(2).toInt(), 5);
    }
    QBRQCameraTestPeer::SetTalkWanted(*cam, 0);
}

// A grant after the user stopped talk: the channel is closed again and nothing opens.
TEST_F(CameraAnswers, AGrantNobodyWaitsForIsAnsweredWithAStop) {
    jqtest::ResetFakeLink();
    QSignalSpy gather(cam.get(), SIGNAL(signal_StartGatherSendTalkAudio()));
    QSignalSpy request(cam.get(), SIGNAL(signal_talkRequestStatusChanged(QString, int, int)));
    // The first byte of this pattern is 0, which is a grant, and the new camera has not been told
    // that talk is wanted.
    Send(0x115, AnswerBytes(16, 0));
    EXPECT_EQ(gather.count(), 0);
    EXPECT_EQ(request.count(), 0);
    // The comparison is with the whole list, so exactly one message may go out, and it is 0x117.
    EXPECT_EQ(jqtest::SentTypes(kTestDid), std::vector<int>({0x117}));
}

TEST_F(CameraAnswers, ConnectModeIsTakenSilently) {
    QSignalSpy status(cam.get(), SIGNAL(signal_DeviceStatusChanged(QString, int)));
    int32_t mode = 1;
    // This answer is a bare four-byte integer, which is also its minimum length, so the two bytes
    // sent below are dropped. They are zeros, so taking them would show as a mode other than 1.
    std::vector<char> b(reinterpret_cast<char*>(&mode), reinterpret_cast<char*>(&mode) + 4);
    Send(0x101, b);
    EXPECT_EQ(cam->m_nConnectMode.load(), 1);
    Send(0x101, std::vector<char>(2, 0));  // short: dropped
    EXPECT_EQ(cam->m_nConnectMode.load(), 1);
    EXPECT_EQ(status.count(), 0);
}

TEST_F(CameraAnswers, ReactionToEachConnectionStatus) {
    struct Case {
        int status;
        int connects;
    } cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, 1},  {4, 1},  {5, 0},        {6, 1},
                 {7, 1}, {8, 0}, {9, 0}, {10, 1}, {12, 0}, {16777214, 0}, {16777215, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // Cleared for each status, so the connect calls counted below belong to that status alone.
        jqtest::ResetFakeLink();
        QSignalSpy status(cam.get(), SIGNAL(signal_DeviceStatusChanged(QString, int)));
        std::vector<char> b = jqtest::StatusBytes(c.status);
        Send(0x100, b);
        ASSERT_EQ(status.count(), 1);
        EXPECT_EQ(status.at(0).at(1).toInt(), c.status);
        EXPECT_EQ(cam->GetCameraStatus(), c.status);
        EXPECT_EQ(jqtest::ConnectCalls(kTestDid), c.connects);
        // None of these statuses may ask for streams. Status 11, which does, is left out of the
        // table and has a test of its own.
        EXPECT_TRUE(jqtest::SentTypes(kTestDid).empty());
    }
    // Disconnected three times: three immediate attempts.
    jqtest::ResetFakeLink();
    // The same status repeated is neither merged nor delayed: each answer brings its own connect
    // call before the callback returns.
    for (int i = 0; i < 3; ++i) Send(0x100, jqtest::StatusBytes(4));
    EXPECT_EQ(jqtest::ConnectCalls(kTestDid), 3);
}

TEST_F(CameraAnswers, ConnectedReRequestsRunningStreamsAndParameters) {
    struct Case {
        int video, audio, talk, talkWanted;
        std::vector<int> starts;
    } cases[] = {
        {1, 0, 1, 1, {0x110, 0x114}},
        {1, 1, 1, 1, {0x110, 0x112, 0x114}},
        {1, 1, 1, 0, {0x110, 0x112}},  // talk the user stopped is not asked for again
        {1, 0, 0, 1, {0x110}},
        {0, 1, 1, 1, {}},
        {0, 0, 0, 0, {}},
    };
    // Video decides whether anything is asked for: with video off, running audio and wanted talk
    // start nothing. With video on, audio follows its running flag, while talk needs both its
    // running flag and the user's wish.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.video << c.audio << c.talk << c.talkWanted);
        jqtest::ResetFakeLink();
        QBRQCameraTestPeer::SetVideoRunning(*cam, c.video);
        QBRQCameraTestPeer::SetAudioRunning(*cam, c.audio);
        QBRQCameraTestPeer::SetTalkRunning(*cam, c.talk);
        QBRQCameraTestPeer::SetTalkWanted(*cam, c.talkWanted);
        Send(0x100, jqtest::StatusBytes(11));
        // Other messages may be sent on connecting too, so only the three start types are kept.
        // Their order is compared as well: video 0x110, then audio 0x112, then talk 0x114.
        const std::vector<int> sent = jqtest::SentTypes(kTestDid);
        std::vector<int> starts;
        for (int t : sent)
            if (t == 0x110 || t == 0x112 || t == 0x114) starts.push_back(t);
        EXPECT_EQ(starts, c.starts);
        // Then the AV parameters are read.
        EXPECT_EQ(jqtest::AVParameterCalls(kTestDid), 1);
        // Status 11 means the link is up, so a connect call here would disturb a working session.
        EXPECT_EQ(jqtest::ConnectCalls(kTestDid), 0);
    }
    // The flags were set with no thread behind them, so they are cleared before TearDown destroys
    // the camera.
    QBRQCameraTestPeer::SetVideoRunning(*cam, 0);
    QBRQCameraTestPeer::SetAudioRunning(*cam, 0);
    QBRQCameraTestPeer::SetTalkRunning(*cam, 0);
    QBRQCameraTestPeer::SetTalkWanted(*cam, 0);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object lives for the whole run, but its event loop is not started here. A
    // signal reaches a test only through a direct call, unless the test processes events itself.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
