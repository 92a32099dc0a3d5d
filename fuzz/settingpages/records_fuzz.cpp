// A camera's date-and-time, alarm, FTP and e-mail answers as the settings pages read them and
// write them back: the first byte picks the record, the rest fills it. Reading may not overrun a
// field, a written text always ends inside its field at a character boundary, and every byte the
// page has no control for goes back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "alarmsetrules.h"
#include "brqfieldtext.h"
#include "timesetrules.h"

namespace {

template <typename Rec>
Rec RecordFrom(const uint8_t* data, size_t size) {
    Rec r;
    std::memset(&r, 0, sizeof r);
    std::memcpy(&r, data, size < sizeof r ? size : sizeof r);
    return r;
}

void Check(bool ok) {
    if (!ok) std::abort();
}

template <std::size_t N>
void CheckText(const char (&field)[N], const QString& read) {
    const void* end = std::memchr(field, 0, N);
    Check(end != nullptr);
    const QString written = QString::fromUtf8(field);
    Check(read.startsWith(written));
}

bool Same(const void* a, const void* b, std::size_t from, std::size_t to) {
    return std::memcmp(static_cast<const char*>(a) + from, static_cast<const char*>(b) + from, to - from) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t kind = data[0] % 5;
    ++data;
    --size;
    switch (kind) {
    case 0: {
        const auto in = RecordFrom<MSG_GET_ALARM_INFO_RESP>(data, size);
        MSG_GET_ALARM_INFO_RESP out = in;
        alarmset::WriteAlarmValues(alarmset::AlarmValuesOf(in), &out);
        Check(Same(&in, &out, 20, 24) && Same(&in, &out, 32, 36) && Same(&in, &out, 48, 272));
        break;
    }
    case 1: {
        const auto in = RecordFrom<MSG_GET_FTP_INFO_RESP>(data, size);
        MSG_GET_FTP_INFO_RESP out = in;
        const alarmset::FtpValues v = alarmset::FtpValuesOf(in);
        (void)alarmset::FtpProblem(v);
        alarmset::WriteFtpValues(v, &out);
        CheckText(out.szFTPSvr, v.server);
        CheckText(out.szUser, v.user);
        CheckText(out.szPwd, v.password);
        CheckText(out.szDir, v.dir);
        Check(Same(&in, &out, 320, 332));
        break;
    }
    case 2:
    case 3: {
        const bool auth = kind == 3;
        const auto in = RecordFrom<MSG_GET_EMAIL_INFO_RESP>(data, size);
        MSG_GET_EMAIL_INFO_RESP out = in;
        const alarmset::EmailValues v = alarmset::EmailValuesOf(in);
        (void)alarmset::EmailProblem(v, auth);
        alarmset::WriteEmailValues(v, auth, &out);
        CheckText(out.szSMTPSvr, v.server);
        CheckText(out.szSender, v.sender);
        CheckText(out.szReceiver4, v.receiver4);
        Check(auth || Same(&in, &out, 64, 192));
        Check(Same(&in, &out, 512, 584) && Same(&in, &out, 584, 648));
        break;
    }
    default: {
        const auto in = RecordFrom<MSG_GET_DATETIME_RESP>(data, size);
        const QString server = BRQFieldText(in.szNtpSvr);
        const MSG_GET_DATETIME_RESP out =
            timeset::DatetimeRequest(0, in.nSecTimeZone, in.bEnableNTP, server, in.nIndexTimeZoneTable);
        CheckText(out.szNtpSvr, server);
        Check(out.nSecTimeZone == in.nSecTimeZone && out.nIndexTimeZoneTable == in.nIndexTimeZoneTable);
        break;
    }
    }
    return 0;
}
