// Decisions of the alarm page and its FTP and e-mail panels, without widgets: which fields of the
// three kept answer records the page shows and writes back (every other byte passes through),
// and the checks of the FTP and e-mail saves.
#pragma once

#include <QString>
#include <QStringList>

#include "jqp2p_api.h"

namespace alarmset {

// The 11 values of the alarm record the page has a control for.
struct AlarmValues {
    bool moveDetection = false;
    int moveSensitivity = 0;
    bool openIOInput = false;
    int ioMode1 = 0;
    bool outputToIO = false;
    int ioMode2 = 0;
    bool snapToEmail = false;
    bool snapToFTP = false;
    bool recordToSDCard = false;
    bool recordToFTP = false;
    int voiceSensitivity = 0;  // the sound alarm byte, 0 to 255
};
AlarmValues AlarmValuesOf(const MSG_GET_ALARM_INFO_RESP& record);
// Flags go out as 1 or 0, the sound value as its low byte; nothing else of the record changes.
void WriteAlarmValues(const AlarmValues& values, MSG_GET_ALARM_INFO_RESP* record);

struct FtpValues {
    QString server;
    QString user;
    QString password;
    QString dir;
    int port = 0;
    int mode = 0;
};
FtpValues FtpValuesOf(const MSG_GET_FTP_INFO_RESP& record);
// Texts cut to their fields at a character boundary; the upload interval stays as it is.
void WriteFtpValues(const FtpValues& values, MSG_GET_FTP_INFO_RESP* record);
// The warning an FTP save stops at (a source text of the page's context), or null: the four
// empty-field checks in order, then control characters, then a password too long to send whole.
const char* FtpProblem(const FtpValues& values);

struct EmailValues {
    QString server;
    QString user;
    QString password;
    QString sender;
    QString receiver1;
    QString receiver2;
    QString receiver3;
    QString receiver4;
    int port = 0;
    int ssl = 0;  // 0 none, 1 SSL, 2 TLS
};
EmailValues EmailValuesOf(const MSG_GET_EMAIL_INFO_RESP& record);
// User and password are written only when the server needs a login; subject and text stay.
void WriteEmailValues(const EmailValues& values, bool needAuthentication, MSG_GET_EMAIL_INFO_RESP* record);
// The warning an e-mail save stops at, or null. Server first; an empty user or password ends
// the empty-field checks (a warning only with authentication), so the sender is checked only
// when both are filled in; then control characters in what is written, then the password length.
const char* EmailProblem(const EmailValues& values, bool needAuthentication);

// The SMTP servers the e-mail panel offers, in their fixed order (not translated).
QStringList SmtpServers();

}  // namespace alarmset
