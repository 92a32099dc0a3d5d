/*
 * Checks that new data records start zeroed and empty, that copying and assigning a camera record
 * carry its text fields over, and that destroying one logs a line. The last check replaces Qt's
 * process-wide message handler with one that gathers messages in a shared list, which the test
 * counts and clears between steps. The former handler comes back when the capturing object goes
 * out of scope.
 */
#include "brq_timezoneinfo.h"
#include "brq_wifiinfo.h"
#include "brqalarmloginfo.h"
#include "brqcameraversioninfo.h"
#include "brqlocalrecordinfo.h"
#include "brqremoterecordinfo.h"
#include "brqsnappictureinfo.h"
#include "ckcamerainfoobj.h"
#include "verboselog.h"

#include <gtest/gtest.h>
#include <QList>
#include <QStringList>

namespace {

// A Qt message handler is a plain function pointer and can carry no object, so the list it fills
// has to be global.
QStringList g_messages;

void Collect(QtMsgType, const QMessageLogContext&, const QString& message) {
    g_messages.append(message);
}

class MessageCapture {
public:
    MessageCapture() : m_previous(qInstallMessageHandler(Collect)) { g_messages.clear(); }
    ~MessageCapture() { qInstallMessageHandler(m_previous); }
    // Counts messages equal to the whole text, not ones that merely contain it.
    int Count(const QString& text) const { return g_messages.count(text); }

private:
    jqtest::VerboseLog m_verbose;  // before the handler: the destructor line is a debug line
    QtMessageHandler m_previous;
};

const QString kDestructorLine = QString::fromUtf8("析构函数调用：--~CKCameraInfoObj()");

}  // namespace

TEST(Records, DefaultsAreZeroAndEmpty) {
    // Declared without parentheses, so the zeros can only come from what the type itself
    // initialises.
    BRQAlarmLogInfo alarm;
    EXPECT_EQ(alarm.rid, 0);
    EXPECT_EQ(alarm.event_type, 0);
    EXPECT_EQ(alarm.reserve1, 0);
    EXPECT_EQ(alarm.reserve2, 0);
    EXPECT_TRUE(alarm.did.isEmpty() && alarm.create_time.isEmpty());
    EXPECT_TRUE(alarm.reserve3.isEmpty() && alarm.reserve4.isEmpty());

    BRQ_WifiInfo wifi;
    EXPECT_EQ(wifi.m_nSecurity, 0);
    EXPECT_EQ(wifi.m_nMode, 0);
    EXPECT_EQ(wifi.m_nChannel, 0);
    EXPECT_TRUE(wifi.m_strSSID.isEmpty() && wifi.m_strMac.isEmpty());

    BRQCameraVersionInfo version;
    EXPECT_TRUE(version.m_strDID.isEmpty() && version.m_strVersionExtra.isEmpty());
    EXPECT_EQ(BRQRemoteRecordInfo().m_nRecordType, 0);
    EXPECT_EQ(BRQLocalRecordInfo().m_nFileType, 0);
    EXPECT_TRUE(BRQSnapPictureInfo().m_strPicturePath.isEmpty());
    EXPECT_EQ(BRQ_TimeZoneInfo().m_nOffsetSeconds, 0);
}

TEST(Records, CameraCopyKeepsEveryField) {
    CKCameraInfoObj source;
    source.m_strDID = "VTL-000001-ABCDE";
    source.m_strDeviceName = "Hall";
    source.m_strUserName = "admin";
    source.m_strPassword = "secret";
    source.m_strDeviceType = "M1";
    source.m_strGroupName = "home";
    source.m_strImagePath = "/tmp/hall.jpg";

    CKCameraInfoObj copy(source);
    CKCameraInfoObj assigned;
    // Assigning to an object that already exists runs operator=, while the line that makes `copy`
    // runs the copy constructor.
    assigned = source;
    for (const CKCameraInfoObj* c : {&copy, &assigned}) {
        EXPECT_EQ(c->m_strDID, source.m_strDID);
        EXPECT_EQ(c->m_strDeviceName, source.m_strDeviceName);
        EXPECT_EQ(c->m_strUserName, source.m_strUserName);
        EXPECT_EQ(c->m_strPassword, source.m_strPassword);
        EXPECT_EQ(c->m_strDeviceType, source.m_strDeviceType);
        EXPECT_EQ(c->m_strGroupName, source.m_strGroupName);
        EXPECT_EQ(c->m_strImagePath, source.m_strImagePath);
    }
}

TEST(Records, EveryDestroyedCameraRecordLogsOnce) {
    MessageCapture capture;
    {
        QList<CKCameraInfoObj> list;
        {
            CKCameraInfoObj info;
            // The list stores copies: three of them plus the local make four destructions, one at
            // the end of this block and three with the list.
            list.append(info);
            list.append(info);
            list.append(info);
        }
        EXPECT_EQ(capture.Count(kDestructorLine), 1);  // the local record
        g_messages.clear();
    }
    EXPECT_EQ(capture.Count(kDestructorLine), 3);
}
