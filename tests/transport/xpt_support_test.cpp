// Transport support: trace, scrambling, block lists, DID text, services.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "initstring.h"
#include "xpt_internal.h"

namespace {

// Gives the whole file as text. A file that cannot be opened also gives "", so comparing with ""
// does not tell an empty file from a missing one.
std::string ReadFile(const std::string& path) {
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Owns one temporary trace file for a test. The trace setting belongs to no object and would
// outlast the test, so the destructor switches tracing off before it removes the file.
struct TraceFile {
    std::string path;
    TraceFile() {
        // mkstemp writes the chosen name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char tmpl[] = "/tmp/xpt_trace_XXXXXX";
        int fd = mkstemp(tmpl);
        // Only the name is used from here on; the trace opens the file by path.
        close(fd);
        path = tmpl;
    }
    ~TraceFile() {
        XPT_SetDebugTrace(0, "");
        std::remove(path.c_str());
    }
};

}  // namespace

// ---- trace -------------------------------------------------------------------------

TEST(XptTrace, SilentAtLevelZeroWhateverTheMask) {
    TraceFile f;
    XPT_SetDebugTrace(0, f.path.c_str());
    testing::internal::CaptureStdout();
    // Tries each of the 32 mask bits alone. The unsigned 1u keeps the shift by 31 well defined.
    for (unsigned bit = 0; bit < 32; ++bit) XPT_DebugTrace(1u << bit, "line %u\n", bit);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(ReadFile(f.path), "");
}

TEST(XptTrace, PassingLinePrintsItsBitNumberAndAppendsToTheFile) {
    TraceFile f;
    // 0x40004 has bits 18 and 2 set, so the lines sent with 0x40000 and 0x4 pass, while 0x8 is bit
    // 3 and is held back.
    XPT_SetDebugTrace(0x40004, f.path.c_str());
    testing::internal::CaptureStdout();
    XPT_DebugTrace(0x40000, "enciphered %d\n", 7);
    XPT_DebugTrace(0x4, "sent\n");
    XPT_DebugTrace(0x8, "not passed\n");
    std::string out = testing::internal::GetCapturedStdout();
    // Standard output shows the number of the bit, not the mask: 0x40000 is 1 << 18 and gives
    // <18>, 0x4 is 1 << 2 and gives <2>.
    EXPECT_NE(out.find(" <18> enciphered 7\n"), std::string::npos) << out;
    EXPECT_NE(out.find(" <2> sent\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("not passed"), std::string::npos);
    std::string file = ReadFile(f.path);
    // The file line has the time stamp and the message, no level.
    EXPECT_NE(file.find("  enciphered 7\n"), std::string::npos) << file;
    EXPECT_EQ(file.find("<18>"), std::string::npos);
    // Time stamp "HH:MM:SS.mmm ".
    ASSERT_GE(file.size(), 13u);
    // The stamp takes 13 characters with its space, which is why the size is asserted before these
    // positions are read.
    EXPECT_EQ(file[2], ':');
    EXPECT_EQ(file[5], ':');
    EXPECT_EQ(file[8], '.');
}

TEST(XptTrace, LongMessageIsCutAndUnwritableFileKeepsStdout) {
    // The directory does not exist, so the file cannot be opened, yet the line must still reach
    // standard output.
    XPT_SetDebugTrace(0x1, "/nonexistent-dir/debug.log");
    testing::internal::CaptureStdout();
    std::string big(2000, 'x');
    XPT_DebugTrace(0x1, "%s", big.c_str());
    std::string out = testing::internal::GetCapturedStdout();
    // No TraceFile guards this test, so tracing is switched off by hand, and before the checks.
    XPT_SetDebugTrace(0, "");
    // The bound covers the stamp and level as well as what is left of the 2000 characters.
    EXPECT_LT(out.size(), 600u);
    EXPECT_NE(out.find("xxxx"), std::string::npos);
}

TEST(XptTick, MonotonicMilliseconds) {
    unsigned a = getTickCount();
    mSecSleep(30);
    unsigned b = getTickCount();
    // The unsigned difference stays right even if the counter wraps between the two readings. The
    // lower bound sits 5 ms under the sleep to allow for coarse ticks, and the upper one is wide
    // enough for a busy machine.
    EXPECT_GE(b - a, 25u);
    EXPECT_LT(b - a, 5000u);
}

// ---- scrambling ----------------------------------------------------------------------

TEST(XptDecodeString, RoundTripsTheEncoder) {
    const std::string plain = "p2p-a.example.test,127.0.0.1,10.77.0.2,";
    std::string enc = jqtest::EncodeServerString(plain);
    // Each byte becomes two letters out of the sixteen from A to P, hence the doubled length.
    ASSERT_EQ(enc.size(), plain.size() * 2);
    for (char c : enc) ASSERT_TRUE(c >= 'A' && c <= 'P') << c;
    char out[1024] = {0};
    EXPECT_EQ(XPT_DecodeString(enc.c_str(), out, sizeof out), 0);
    EXPECT_EQ(std::string(out), plain);
}

TEST(XptDecodeString, OddLetterIgnoredAndCapacityStopsEarly) {
    std::string enc = jqtest::EncodeServerString("abc");
    char out[16] = {0};
    // "abc" encodes to six letters; the added K is a seventh without a partner and is dropped
    // without an error.
    EXPECT_EQ(XPT_DecodeString((enc + "K").c_str(), out, sizeof out), 0);
    EXPECT_STREQ(out, "abc");

    char one[4] = {0};
    // With room for one byte, 'a' is written and the call reports -1 because more input was left.
    // The zero after it lies beyond the given capacity, so it comes from the buffer's own
    // initialisation.
    EXPECT_EQ(XPT_DecodeString(enc.c_str(), one, 1), -1);
    EXPECT_EQ(one[0], 'a');
    EXPECT_EQ(one[1], '\0');

    char two[4] = {0};
    // Both bytes of the capacity go to text, so here too the terminator is the buffer's own zero.
    // After -1 a caller cannot count on a terminated string.
    EXPECT_EQ(XPT_DecodeString(enc.c_str(), two, 2), -1);
    EXPECT_STREQ(two, "ab");
}

TEST(XptDecodeString, SameBytesScrambleDifferentlyByPosition) {
    // The running byte and the table make repeated text unrecognisable.
    std::string enc = jqtest::EncodeServerString("aaaaaaaa");
    // Two letters stand for one byte, so these are the codes of the first and the second 'a'.
    EXPECT_NE(enc.substr(0, 2), enc.substr(2, 2));
}

TEST(XptCipher, RoundTripWrongKeyAndTampering) {
    unsigned char plain[40];
    for (int i = 0; i < 40; ++i) plain[i] = static_cast<unsigned char>(i * 7 + 1);
    unsigned char enc[44];
    // The output is four bytes longer than the plain text, so 40 bytes need 44 and a capacity of
    // 43 is refused.
    EXPECT_EQ(XPT_CRCEnc(plain, 40, enc, 43, "login-key"), -1);
    ASSERT_EQ(XPT_CRCEnc(plain, 40, enc, 44, "login-key"), 44);
    EXPECT_NE(std::memcmp(enc, plain, 40), 0);

    unsigned char out[40];
    ASSERT_EQ(XPT_CRCDec(enc, 44, out, 40, "login-key"), 40);
    EXPECT_EQ(std::memcmp(out, plain, 40), 0);

    // A known fill makes any byte written by a failed decryption visible.
    std::memset(out, 0xEE, sizeof out);
    EXPECT_EQ(XPT_CRCDec(enc, 44, out, 40, "other-key"), -1);
    for (unsigned char c : out) EXPECT_EQ(c, 0xEE);  // untouched on failure

    // Flips one bit in each of the last four bytes in turn, starting from a good copy every time,
    // so that no single one of them can go unchecked.
    for (int i = 40; i < 44; ++i) {
        unsigned char bad[44];
        std::memcpy(bad, enc, 44);
        bad[i] ^= 0x01;
        EXPECT_EQ(XPT_CRCDec(bad, 44, out, 40, "login-key"), -1) << "byte " << i;
    }
    // One byte too little room for the 40 bytes of plain text, then an input shorter than the four
    // check bytes.
    EXPECT_EQ(XPT_CRCDec(enc, 44, out, 39, "login-key"), -1);
    EXPECT_EQ(XPT_CRCDec(enc, 3, out, 40, "login-key"), -1);
    // Nothing but the check bytes: an empty plain text.
    unsigned char empty[4];
    ASSERT_EQ(XPT_CRCEnc(plain, 0, empty, 4, "k"), 4);
    // With no plain text to return, an output capacity of 0 is enough, and the result 0 is a
    // length, not a failure.
    EXPECT_EQ(XPT_CRCDec(empty, 4, out, 0, "k"), 0);
}

TEST(XptCipher, StateStepNeverYieldsZero) {
    // State bytes are divisors in the next step.
    unsigned char s[4] = {1, 1, 1, 1};
    // Feeds each result back in as the next state, so the 256 steps form one chain that uses every
    // byte value once.
    for (int b = 0; b < 256; ++b) {
        unsigned char o[4];
        CRCSelect4Key(static_cast<unsigned char>(b), s, o);
        for (unsigned char v : o) ASSERT_NE(v, 0);
        std::memcpy(s, o, 4);
    }
}

// ---- block lists ----------------------------------------------------------------------

TEST(XptIndexCompare, WrapAround) {
    // Indexes lie on a circle of 65536. Counting on 11 from 65530 gives 65541, which wraps to 5,
    // so 5 is the later one and the result is 1. At exactly half the circle neither side is
    // nearer, and the plain order decides.
    struct Case {
        unsigned short a, b;
        int expected;
    } cases[] = {{5, 65530, 1}, {65530, 5, -1}, {0, 32768, -1}, {32768, 0, 1},
                 {7, 7, 0},     {100, 200, -1}, {200, 100, 1}};
    for (const auto& c : cases) EXPECT_EQ(IndexCompare(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    // This one returns the signed distance and not just its sign: 5 + 65536 - 65530 = 11.
    EXPECT_EQ(SllIndexCompare(5, 65530, 0x10000), 11);
    EXPECT_EQ(SllIndexCompare(65530, 5, 0x10000), -11);
    EXPECT_EQ(SllIndexCompare(32768, 0, 0x10000), 32768);  // exactly half: plain difference
}

namespace {

// A list whose indexes wrap after 65535. The destructor empties it even when an ASSERT leaves the
// test early.
struct List {
    the_SLL l;
    List() { sll_Init(&l, 0x10000); }
    ~List() { sll_DeInit(&l); }
    int Put(unsigned idx, unsigned size = 10) { return sll_Put(&l, sll_element_Allocate(idx, size)); }
    // Reads the indexes from head to tail, and checks on the way that walking back from the tail
    // meets the same elements.
    std::vector<unsigned> Order() const {
        std::vector<unsigned> v;
        for (auto* p = l.pHead; p; p = p->pNext) v.push_back(p->Idx);
        // The back links must agree with the forward ones.
        std::vector<unsigned> back;
        // Inserting at the front turns the backward walk into head to tail order, ready to
        // compare.
        for (auto* p = l.pTail; p; p = p->pPrev) back.insert(back.begin(), p->Idx);
        EXPECT_EQ(v, back);
        return v;
    }
};

}  // namespace

TEST(XptSll, PutAgainstWindowDuplicatesAndWrap) {
    // Put returns 1 when it inserts, 0 for an index already there and -1 for one too far away; the
    // last two leave the list as it was. 30000 lies 29900 after the head at 100, beyond the limit
    // of 21845.
    struct Case {
        unsigned idx;
        int result;
        std::vector<unsigned> order;
    } cases[] = {
        {30000, -1, {100, 150, 200}},                                        // more than 21845 after the head
        {150, 0, {100, 150, 200}},                                           // duplicate
        {65500, 1, {65500, 100, 150, 200}},                                  // 136 before 100 across the wrap
        {50, 1, {50, 100, 150, 200}},       {120, 1, {100, 120, 150, 200}},  // walked from the head
        {190, 1, {100, 150, 190, 200}},                                      // walked from the tail
        {300, 1, {100, 150, 200, 300}},
    };
    for (const auto& c : cases) {
        // Each row starts from a new list. Putting 150 last makes even the setup insert between
        // two elements.
        List list;
        ASSERT_EQ(list.Put(100), 1);
        ASSERT_EQ(list.Put(200), 1);
        ASSERT_EQ(list.Put(150), 1);
        EXPECT_EQ(list.Put(c.idx), c.result) << c.idx;
        EXPECT_EQ(list.Order(), c.order) << c.idx;
        EXPECT_EQ(list.l.ListCount, c.order.size());
        // Every element has size 10, so a refused one that was still counted would show here.
        EXPECT_EQ(list.l.TotalSize, 10 * c.order.size());
    }
}

TEST(XptSll, OrderAcrossTheWrapAndRemoval) {
    List list;
    // The indexes arrive out of order and on both sides of the wrap. The sizes vary from 1 to 7,
    // so subtracting the wrong element's size would show in the total.
    for (unsigned idx : {65534u, 2u, 65535u, 0u, 1u, 65533u}) ASSERT_EQ(list.Put(idx, idx % 7 + 1), 1);
    EXPECT_EQ(list.Order(), (std::vector<unsigned>{65533, 65534, 65535, 0, 1, 2}));

    // Positions count from the head, not from the lowest index: 65533 is 0, 65534 is 1, 65535 is
    // 2, and so index 0 is at 3.
    int pos = -1;
    ASSERT_NE(sll_Search_ByIndex(&list.l, 0, &pos), nullptr);
    EXPECT_EQ(pos, 3);
    ASSERT_NE(sll_Search_ByIndex(&list.l, 65534, &pos), nullptr);
    EXPECT_EQ(pos, 1);
    ASSERT_NE(sll_Search_ByIndex(&list.l, 2, &pos), nullptr);
    EXPECT_EQ(pos, 5);
    EXPECT_EQ(sll_Search_ByIndex(&list.l, 3, &pos), nullptr);      // after the tail
    EXPECT_EQ(sll_Search_ByIndex(&list.l, 65000, &pos), nullptr);  // before the head
    // Six elements are numbered 0 to 5, so 6 is the first number past the end.
    EXPECT_EQ(sll_Search_ByNumber(&list.l, 6), nullptr);
    EXPECT_EQ(sll_Search_ByNumber(&list.l, 0)->Idx, 65533u);

    unsigned total = list.l.TotalSize;
    // Removal hands the element to the caller, unlinked, and the caller must free it. The total
    // falls from 16 to 14, as 65535 % 7 + 1 is 2.
    the_SLL_Element* e = sll_Remove_ByIndex(&list.l, 65535);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->pNext, nullptr);
    EXPECT_EQ(e->pPrev, nullptr);
    EXPECT_EQ(list.l.TotalSize, total - e->Size);
    sll_element_Free(e);
    e = sll_Remove_ByNumber(&list.l, 0);  // the head
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Idx, 65533u);
    sll_element_Free(e);
    e = sll_Remove_ByIndex(&list.l, 2);  // the tail
    ASSERT_NE(e, nullptr);
    sll_element_Free(e);
    EXPECT_EQ(list.Order(), (std::vector<unsigned>{65534, 0, 1}));
    EXPECT_EQ(list.l.ListCount, 3u);
    EXPECT_EQ(sll_Remove_ByIndex(&list.l, 2), nullptr);
}

TEST(XptSll, SearchMissesBetweenNeighbours) {
    List list;
    for (unsigned idx : {10u, 20u, 30u, 40u}) list.Put(idx);
    // 15 is missing near the head and 35 near the tail, so a search from either end has to stop
    // once it has passed the place. The position pointer may be null.
    EXPECT_EQ(sll_Search_ByIndex(&list.l, 15, nullptr), nullptr);
    EXPECT_EQ(sll_Search_ByIndex(&list.l, 35, nullptr), nullptr);
    EXPECT_EQ(sll_Search_ByNumber(&list.l, 4), nullptr);
    EXPECT_EQ(sll_Search_ByNumber(&list.l, -1), nullptr);
}

TEST(XptSll, ElementBufferIsZeroedAndDeInitEmpties) {
    the_SLL_Element* e = sll_element_Allocate(3, 1024);
    ASSERT_NE(e, nullptr);
    for (unsigned i = 0; i < e->Size; ++i) ASSERT_EQ(e->DataBuf[i], 0);
    List list;
    // From here the list owns the element, so the test does not free it.
    EXPECT_EQ(sll_Put(&list.l, e), 1);
    list.Put(4);
    // The destructor of List calls this again, so it must also accept a list that is already
    // empty.
    sll_DeInit(&list.l);
    EXPECT_EQ(list.l.pHead, nullptr);
    EXPECT_EQ(list.l.pTail, nullptr);
    EXPECT_EQ(list.l.ListCount, 0u);
    EXPECT_EQ(list.l.TotalSize, 0u);
    sll_Init(nullptr, 0x10000);  // ignored
    sll_element_Free(nullptr);   // ignored
}

TEST(XptSll, DumpPrintsCountsAndElements) {
    List list;
    list.Put(7, 3);
    list.Put(8, 4);
    testing::internal::CaptureStdout();
    // The sizes 3 and 4 add up to 7, and Max_I is the 0x10000 given to sll_Init. The second
    // element has number 1; its buffer address changes from run to run and is left out of the
    // check.
    sll_Dump(&list.l, 2);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Total num = 2, Total Size=7, Max_I=65536\n"), std::string::npos) << out;
    EXPECT_NE(out.find("1: Idx=000008, DataBuf=0x"), std::string::npos) << out;
}

// ---- DID text ------------------------------------------------------------------------

TEST(XptDid, FormatNormalises) {
    // Letters become capitals, a dash goes in where letters and digits meet, and repeated dashes
    // become one. Text that starts with digits gets a leading dash, as if its prefix were empty.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"zekt123456abcde", "ZEKT-123456-ABCDE"},
        {"ZEKT-123456-ABCDE", "ZEKT-123456-ABCDE"},
        {"123abc", "-123-ABC"},
        {"ab--12-cd", "AB-12-CD"},
        {"abc 123", "ABC"},  // stops at the first other character
        {"abc-123-x y", "ABC-123-X"},
    };
    for (const auto& c : cases) {
        char out[64] = {0};
        XPT__DIDFormat(c.in, out);
        EXPECT_STREQ(out, c.out) << c.in;
    }
    char out[64] = {0};
    XPT__DIDFormat(nullptr, out);
    EXPECT_STREQ(out, "");
    // At most 63 characters.
    std::string lng(100, 'a');
    // 80 bytes leave room beyond the 63 characters, so a longer result would be measured and not
    // cut off.
    char big[80] = {0};
    XPT__DIDFormat(lng.c_str(), big);
    EXPECT_EQ(std::strlen(big), 63u);
}

TEST(XptDid, Validity) {
    // The results agree with a scan that stops at the first character other than a capital, digit
    // or dash and wants exactly two dashes by then, the first not leading. So "ABC-123-xyz" passes
    // on what precedes the x, while "abc-123-xyz" stops before any dash.
    struct Case {
        const char* did;
        int result;
    } cases[] = {{"ABC-123-XYZ", 0},
                 {"ABC-123", -1},
                 {"ABC-123-XYZ-9", -1},
                 {"abc-123-xyz", -1},
                 {"ABC-123-xyz", 0},
                 {"-123-ABC", -1},
                 {"", -1},
                 {"A--", 0},
                 {"ABC-123-X Y-Z", 0}};
    for (const auto& c : cases) EXPECT_EQ(XPT__CheckValidDID(c.did), c.result) << c.did;
    EXPECT_EQ(XPT__CheckValidDID(nullptr), -1);
    EXPECT_EQ(Zorvex__CheckValidDID("ABC-123-XYZ"), 0);
}

TEST(XptDid, SplitRefusesWhatWouldOverflow) {
    // Prefix and check code hold seven characters and a terminator each, and the serial must fit a
    // signed 32-bit int. Parts that fit singly can still be too long together: 7 + 1 + 10 + 1 + 7
    // = 26.
    struct Case {
        const char* did;
        int result;
        const char* prefix;
        int serial;
        const char* check;
    } cases[] = {
        {"zekt123456abcde", 0, "ZEKT", 123456, "ABCDE"},
        {"ABC-000007-XYZ", 0, "ABC", 7, "XYZ"},
        {"ABCDEFG-1-ABCDEFG", 0, "ABCDEFG", 1, "ABCDEFG"},
        {"ABCDEFGH-1-ABC", -4, "", 0, ""},  // prefix of 8
        {"ABC-1-ABCDEFGH", -4, "", 0, ""},  // check code of 8
        {"ABC-2147483647-XYZ", 0, "ABC", 2147483647, "XYZ"},
        {"ABC-2147483648-XYZ", -4, "", 0, ""},  // beyond the serial field
        {"ABC-99999999999999999999-XYZ", -4, "", 0, ""},
        {"ABCDEFG-2147483647-ABCDEFG", -4, "", 0, ""},  // text of 26 > 23
        {"123-ABC", -4, "", 0, ""},
        {"ABC-123", -4, "", 0, ""},
    };
    for (const auto& c : cases) {
        // Only the first byte becomes 1 and the rest are zero, so a prefix that was never written
        // would not compare equal.
        char prefix[8] = {1};
        char check[8] = {1};
        int serial = -1;
        EXPECT_EQ(XptSplitDID(c.did, prefix, &serial, check), c.result) << c.did;
        if (c.result == 0) {
            EXPECT_STREQ(prefix, c.prefix) << c.did;
            EXPECT_EQ(serial, c.serial) << c.did;
            EXPECT_STREQ(check, c.check) << c.did;
            char text[XPT_DID_TEXT];
            // Whatever the split accepts must also fit when it is put together again.
            EXPECT_EQ(XptFormatDID(text, prefix, serial, check), 0);
        }
    }
    char text[XPT_DID_TEXT];
    ASSERT_EQ(XptFormatDID(text, "ABC", 7, "XYZ"), 0);
    EXPECT_STREQ(text, "ABC-000007-XYZ");
}

// ---- services ----------------------------------------------------------------------------

TEST(XptServices, ResolveCompareVersion) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(32100);
    EXPECT_EQ(XPT___ResolveHostName("127.0.0.1", &a), 0);
    EXPECT_EQ(a.sin_addr.s_addr, htonl(INADDR_LOOPBACK));
    EXPECT_EQ(a.sin_port, htons(32100));  // left as set
    sockaddr_in l{};
    EXPECT_EQ(XPT___ResolveHostName("localhost", &l), 0);
    // Any 127.x.x.x address is loopback, so only the first byte is compared.
    EXPECT_EQ(ntohl(l.sin_addr.s_addr) >> 24, 127u);
    EXPECT_EQ(XPT___ResolveHostName("", &l), -7);
    // The .invalid domain is reserved and has no hosts, so this lookup fails on any network.
    EXPECT_EQ(XPT___ResolveHostName("no-such-host.invalid", &l), -7);

    sockaddr_in b = a;
    // As with memcmp, 0 means equal and 1 different, so the result must not be read as a yes or
    // no.
    EXPECT_EQ(AddrIsTheSame(&a, &a), 0);
    b.sin_port = htons(32101);
    EXPECT_EQ(AddrIsTheSame(&a, &b), 1);
    b = a;
    b.sin_addr.s_addr = htonl(INADDR_LOOPBACK + 1);
    EXPECT_EQ(AddrIsTheSame(&a, &b), 1);

    EXPECT_EQ(XPT_GetAPIVersion(), 0x01050102u);
    EXPECT_EQ(Zorvex_GetAPIVersion(), 0x01050102u);
}

TEST(XptServices, BreakAndShareNeedInitialisation) {
    // These flags are global to the test program, so the test first makes sure that nothing
    // earlier left the transport initialised.
    ASSERT_EQ(gFlagInitialized.load(), 0);
    EXPECT_EQ(XPT_Listen_Break(), -1);
    EXPECT_EQ(XPT_Share_Bandwidth(1), -1);
    EXPECT_EQ(gSDevInfo.bEnabled.load(), 0);

    // Setting the flag directly passes the check for initialisation without starting the
    // transport.
    gFlagInitialized = 1;
    gListenTimeOut = 120;
    EXPECT_EQ(Zorvex_Listen_Break(), 0);
    EXPECT_EQ(gListenTimeOut.load(), 0);
    EXPECT_EQ(gFlagUserBreakListen.load(), 1);

    // A running relay service thread is asked to stop and joined.
    gSDevInfo.State = 1;
    gSDevInfo.hThread = std::thread([] {
        while (gSDevInfo.State.load() != 3) mSecSleep(1);
    });
    EXPECT_EQ(Zorvex_Share_Bandwidth(0), 0);
    EXPECT_FALSE(gSDevInfo.hThread.joinable());
    EXPECT_EQ(gSDevInfo.bEnabled.load(), 0);
    EXPECT_EQ(XPT_Share_Bandwidth(1), 0);
    EXPECT_EQ(gSDevInfo.bEnabled.load(), 1);
    // Puts the globals back, as later tests in the same program read them.
    gFlagInitialized = 0;
    gFlagUserBreakListen = 0;
    gSDevInfo.bEnabled = 0;
    gSDevInfo.State = 0;
}

TEST(XptServices, ServerNamesSplitAtCommas) {
    char names[3][256];
    // There are three rows, so the fourth name is left out and not counted.
    EXPECT_EQ(XptSplitServerNames("a.test,b.test,c.test,d.test,", names), 3);
    EXPECT_STREQ(names[0], "a.test");
    EXPECT_STREQ(names[2], "c.test");
    // A name counts only when a comma follows it. The third row held "c.test" from the call
    // before, so finding it empty shows that old contents are cleared.
    EXPECT_EQ(XptSplitServerNames("one,two,tail-without-comma", names), 2);
    EXPECT_STREQ(names[1], "two");
    EXPECT_STREQ(names[2], "");
    EXPECT_EQ(XptSplitServerNames("no-comma", names), 0);
    std::string longName(300, 'n');
    EXPECT_EQ(XptSplitServerNames((longName + ",").c_str(), names), 1);
    // A name of 300 characters is cut to 255, which leaves the last byte of its row for the
    // terminator.
    EXPECT_EQ(std::strlen(names[0]), 255u);
}

TEST(XptServices, RandomPortsInRange) {
    // A sample of 2000 draws from 20000 possible ports; both ends of the range are allowed.
    for (int i = 0; i < 2000; ++i) {
        unsigned short p = XptRandomPort();
        ASSERT_GE(p, 10000);
        ASSERT_LE(p, 29999);
    }
}
