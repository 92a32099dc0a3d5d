/*
 * Moves settings between device records and plain value structs, and decides whether edited FTP or
 * e-mail values may be saved. The functions ending in Of copy out of a record, the Write functions
 * copy back over a record the caller already holds, and the Problem functions return the first
 * warning they meet. The writers refuse nothing but a null record, so the matching Problem
 * function has to run first and its null result is the go-ahead. No state is kept between calls.
 */
#include "alarmsetrules.h"

#include <QCoreApplication>

#include "brqfieldtext.h"
#include "recordfieldrules.h"

namespace alarmset {

namespace {

int32_t Flag(bool on) {
    return on ? 1 : 0;
}

bool HasControlChars(const QString& text) {
    return recordfield::HasControlChars(text);
}

// QT_TRANSLATE_NOOP only marks these texts for translation and leaves the source text in the
// array. Code that shows a warning must translate it in the same context, QFormAlarmSet, or the
// lookup finds no translation.
const char kFtpServerInvalid[] = QT_TRANSLATE_NOOP("QFormAlarmSet", "FTP Server Field is invalid!");
const char kFtpUserInvalid[] = QT_TRANSLATE_NOOP("QFormAlarmSet", "FTP Username Field is invalid!");
const char kFtpPasswordInvalid[] = QT_TRANSLATE_NOOP("QFormAlarmSet", "FTP Password Field is invalid!");
const char kFtpDirInvalid[] = QT_TRANSLATE_NOOP("QFormAlarmSet", "FTP Upload path Field is invalid!");
const char kFtpPasswordTooLong[] = QT_TRANSLATE_NOOP("QFormAlarmSet", "FTP Password is too long!");
const char kSmtpInvalid[] = QT_TRANSLATE_NOOP("QFormAlarmSet", "Email SMTP Server Field is invalid!");
const char kMailUserInvalid[] = QT_TRANSLATE_NOOP("QFormAlarmSet", "Email Auth Username Field is invalid!");
const char kMailPasswordInvalid[] = QT_TRANSLATE_NOOP("QFormAlarmSet", "Email Auth Password Field is invalid!");
const char kSenderInvalid[] = QT_TRANSLATE_NOOP("QFormAlarmSet", "Email Sender Field is invalid!");
const char kReceiverInvalid[] = QT_TRANSLATE_NOOP("QFormAlarmSet", "Email Receiver Field is invalid!");
const char kMailPasswordTooLong[] = QT_TRANSLATE_NOOP("QFormAlarmSet", "Email Auth Password is too long!");

// Public SMTP servers of well-known mail providers; the port and the encryption stay the user's.
const char* const kSmtpServers[] = {
    "smtp.gmail.com",  "smtp-mail.outlook.com", "smtp.mail.yahoo.com", "smtp.mail.me.com",
    "smtp.aol.com",    "smtp.zoho.com",         "smtp.gmx.com",        "smtp.mail.ru",
    "smtp.yandex.com", "smtp.qq.com",           "smtp.163.com",
};
// Adding or removing a name stops the build until this count is changed with it.
static_assert(sizeof(kSmtpServers) / sizeof(kSmtpServers[0]) == 11, "eleven SMTP presets");

}  // namespace

AlarmValues AlarmValuesOf(const MSG_GET_ALARM_INFO_RESP& record) {
    AlarmValues v;
    v.moveDetection = record.bMotionArmed != 0;
    v.moveSensitivity = record.nMotionSensitivity;
    v.openIOInput = record.bInputArmed != 0;
    v.ioMode1 = record.nIoInLevel;
    // Any non-zero linkage reads as true and WriteAlarmValues stores 1 for it, so a record holding
    // 2 holds 1 after a read and a write.
    v.outputToIO = record.nIoLinkage != 0;
    v.ioMode2 = record.nPreset;
    v.snapToEmail = record.bMail != 0;
    v.recordToSDCard = record.bRecord != 0;
    v.snapToFTP = record.bFtpSnapshot != 0;
    v.recordToFTP = record.bFtpRecord != 0;
    v.voiceSensitivity = record.byAudioAlarm;
    return v;
}

void WriteAlarmValues(const AlarmValues& values, MSG_GET_ALARM_INFO_RESP* record) {
    if (record == nullptr) return;
    record->bMotionArmed = Flag(values.moveDetection);
    record->nMotionSensitivity = values.moveSensitivity;
    record->bInputArmed = Flag(values.openIOInput);
    record->nIoInLevel = values.ioMode1;
    record->nIoLinkage = Flag(values.outputToIO);
    record->nPreset = values.ioMode2;
    record->bMail = Flag(values.snapToEmail);
    record->bRecord = Flag(values.recordToSDCard);
    record->bFtpSnapshot = Flag(values.snapToFTP);
    record->bFtpRecord = Flag(values.recordToFTP);
    // The mask keeps the value within one byte: 255 stays 255, while 300 would be stored as 44.
    record->byAudioAlarm = static_cast<uint8_t>(values.voiceSensitivity & 0xFF);
}

FtpValues FtpValuesOf(const MSG_GET_FTP_INFO_RESP& record) {
    FtpValues v;
    v.server = BRQFieldText(record.szFTPSvr);
    v.user = BRQFieldText(record.szUser);
    v.password = BRQFieldText(record.szPwd);
    v.dir = BRQFieldText(record.szDir);
    v.port = record.nPort;
    v.mode = record.nMode;
    return v;
}

void WriteFtpValues(const FtpValues& values, MSG_GET_FTP_INFO_RESP* record) {
    if (record == nullptr) return;
    recordfield::PutText(record->szFTPSvr, values.server);
    recordfield::PutText(record->szUser, values.user);
    recordfield::PutText(record->szPwd, values.password);
    recordfield::PutText(record->szDir, values.dir);
    record->nPort = values.port;
    record->nMode = values.mode;
}

// All four fields are tested for emptiness before any content is looked at, so a control character
// in the server together with an empty upload path is reported as the path. Length is checked for
// the password alone; the other texts may be cut when they are written.
const char* FtpProblem(const FtpValues& v) {
    if (v.server.isEmpty()) return kFtpServerInvalid;
    if (v.user.isEmpty()) return kFtpUserInvalid;
    if (v.password.isEmpty()) return kFtpPasswordInvalid;
    if (v.dir.isEmpty()) return kFtpDirInvalid;
    if (HasControlChars(v.server)) return kFtpServerInvalid;
    if (HasControlChars(v.user)) return kFtpUserInvalid;
    if (HasControlChars(v.password)) return kFtpPasswordInvalid;
    if (HasControlChars(v.dir)) return kFtpDirInvalid;
    // A cut password would be another password.
    if (!recordfield::Fits(v.password, sizeof(MSG_GET_FTP_INFO_RESP::szPwd))) return kFtpPasswordTooLong;
    return nullptr;
}

EmailValues EmailValuesOf(const MSG_GET_EMAIL_INFO_RESP& record) {
    EmailValues v;
    v.server = BRQFieldText(record.szSMTPSvr);
    v.user = BRQFieldText(record.szUser);
    v.password = BRQFieldText(record.szPwd);
    v.sender = BRQFieldText(record.szSender);
    v.receiver1 = BRQFieldText(record.szReceiver1);
    v.receiver2 = BRQFieldText(record.szReceiver2);
    v.receiver3 = BRQFieldText(record.szReceiver3);
    v.receiver4 = BRQFieldText(record.szReceiver4);
    v.port = record.nSMTPPort;
    v.ssl = record.nSSLAuth;
    return v;
}

void WriteEmailValues(const EmailValues& values, bool needAuthentication, MSG_GET_EMAIL_INFO_RESP* record) {
    if (record == nullptr) return;
    recordfield::PutText(record->szSMTPSvr, values.server);
    // Without a login the record keeps the user and password it already holds, so this save does
    // not wipe an earlier account.
    if (needAuthentication) {
        recordfield::PutText(record->szUser, values.user);
        recordfield::PutText(record->szPwd, values.password);
    }
    recordfield::PutText(record->szSender, values.sender);
    recordfield::PutText(record->szReceiver1, values.receiver1);
    recordfield::PutText(record->szReceiver2, values.receiver2);
    recordfield::PutText(record->szReceiver3, values.receiver3);
    recordfield::PutText(record->szReceiver4, values.receiver4);
    record->nSMTPPort = values.port;
    record->nSSLAuth = values.ssl;
}

const char* EmailProblem(const EmailValues& v, bool needAuthentication) {
    if (v.server.isEmpty()) return kSmtpInvalid;
    // The chain ends at the first empty field even when that branch returns nothing. With
    // needAuthentication false and an empty user, neither the password nor the sender branch is
    // tried, and the control character checks run next.
    if (v.user.isEmpty()) {
        if (needAuthentication) return kMailUserInvalid;
    } else if (v.password.isEmpty()) {
        if (needAuthentication) return kMailPasswordInvalid;
    } else if (v.sender.isEmpty()) {
        return kSenderInvalid;
    }
    if (HasControlChars(v.server)) return kSmtpInvalid;
    // Both login fields are skipped without authentication because WriteEmailValues leaves them
    // out then, so text that is not written cannot block the save.
    if (needAuthentication && HasControlChars(v.user)) return kMailUserInvalid;
    if (needAuthentication && HasControlChars(v.password)) return kMailPasswordInvalid;
    if (HasControlChars(v.sender)) return kSenderInvalid;
    // Pointers avoid copying the strings into the list. No receiver has to be filled in, and one
    // warning serves all four.
    for (const QString* receiver : {&v.receiver1, &v.receiver2, &v.receiver3, &v.receiver4}) {
        if (HasControlChars(*receiver)) return kReceiverInvalid;
    }
    // sizeof takes the field's size from the type, with no record at hand, so the limit follows
    // the structure if the field changes.
    if (needAuthentication && !recordfield::Fits(v.password, sizeof(MSG_GET_EMAIL_INFO_RESP::szPwd)))
        return kMailPasswordTooLong;
    return nullptr;
}

QStringList SmtpServers() {
    QStringList names;
    for (const char* name : kSmtpServers) names << QString::fromLatin1(name);
    return names;
}

}  // namespace alarmset
