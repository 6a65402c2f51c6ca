// The own SNMP client: its encoding, and what it makes of every kind of answer.
#include "ddproc/mfp/uni/snmp/snmp_client.h"

#include <gmock/gmock.h>

#include <cstdio>

#include "ddproc/mfp/uni/snmp/ber.h"
#include "tests/support/device/simulated_device.h"

namespace orbelis::snmp {
namespace {

using test::FaultAgent;
using test::SimulatedAgent;

// Two lower-case digits for each byte, so substr counts in the tests are twice the number of
// bytes.
std::string Hex(const Bytes& bytes) {
    std::string text;
    for (const uint8_t byte : bytes) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", byte);
        text += hex;
    }
    return text;
}

// Gives an empty list for a refused text. The ids are copied out before SnmpClientOidFree, which
// releases the array they lie in.
std::vector<UINT> Parsed(const char* text) {
    AsnObjectIdentifier oid{};
    if (!SnmpClientStrToOid(const_cast<char*>(text), &oid)) return {};
    std::vector<UINT> ids(oid.ids, oid.ids + oid.idLength);
    SnmpClientOidFree(&oid);
    return ids;
}

TEST(SnmpEncoding, WritesTheShortestForms) {
    EXPECT_EQ(Hex(IntegerElement(257)), "02020101");
    // 128 needs a leading zero byte, because 0x80 alone would read as -128.
    EXPECT_EQ(Hex(IntegerElement(128)), "02020080");
    EXPECT_EQ(Hex(IntegerElement(-1)), "0201ff");
    EXPECT_EQ(Hex(IntegerElement(0)), "020100");
    // 127 is the largest length that fits in one byte. Above it the long form is used: here 82
    // announces two length bytes, and 00c8 is 200.
    EXPECT_EQ(Hex(Element(0x04, Bytes(200))).substr(0, 8), "048200c8");
    EXPECT_EQ(Hex(Element(0x04, Bytes(127))).substr(0, 4), "047f");
    // The first two arcs share a byte, 1 * 40 + 3 = 43 = 0x2b, so nine arcs take eight bytes.
    const UINT sysObjectId[] = {1, 3, 6, 1, 2, 1, 1, 2, 0};
    EXPECT_EQ(Hex(ObjectIdentifierElement(sysObjectId).value()), "06082b06010201010200");
    // Arcs from 128 up are split into groups of seven bits, with the top bit set on every byte but
    // the last: 200 = 1 * 128 + 72 gives 81 48.
    const UINT large[] = {1, 3, 200};
    EXPECT_EQ(Hex(ObjectIdentifierElement(large).value()), "06032b8148");
    const UINT badFirst[] = {3, 1};
    EXPECT_FALSE(ObjectIdentifierElement(badFirst));
}

TEST(SnmpEncoding, ReadsDottedTexts) {
    EXPECT_THAT(Parsed("1.3.6"), testing::ElementsAre(1, 3, 6));
    EXPECT_EQ(Parsed(".1.3.6"), Parsed("1.3.6"));
    // An empty part counts as 0, both between two dots and at the end; one leading dot is skipped.
    EXPECT_THAT(Parsed("1..3"), testing::ElementsAre(1, 0, 3));
    EXPECT_THAT(Parsed("1.3."), testing::ElementsAre(1, 3, 0));
    // The refused texts have a first arc above 2, a second arc above 39 under 1, a letter, a
    // single arc, or nothing at all.
    for (const char* bad : {"3.1", "1.40", "1.3.a", "1", ""}) EXPECT_THAT(Parsed(bad), testing::IsEmpty()) << bad;
}

TEST(SnmpReading, NeverReadsPastTheDatagram) {
    // The header claims five bytes of content, but two follow.
    const uint8_t truncated[] = {0x30, 0x05, 0x02, 0x01};
    BerReader reader(truncated);
    EXPECT_FALSE(reader.Next(0x30));
    // A length of 0xFFFFFFFF would wrap a 32-bit end position, so it has to be compared with the
    // bytes that are left.
    const uint8_t longLength[] = {0x04, 0x84, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_FALSE(BerReader(longLength).Next());
    // The first byte gives two arcs and each of the 39 zero bytes gives one more: 41 arcs against
    // a limit of 32.
    const uint8_t tooMany[40] = {0x2B};
    EXPECT_FALSE(DecodeObjectIdentifier(tooMany, 32));
}

TEST(SnmpReading, ReadsNumbersWithTheirSign) {
    using Content = std::vector<uint8_t>;
    struct Case {
        Content content;
        std::optional<int32_t> value;  // as a value of a binding
        std::optional<int32_t> exact;  // as the request id or error status
    };
    // DecodeNumber keeps the low 32 bits, so 01 00 00 00 00 becomes 0, while DecodeExactInteger
    // refuses a value that doesn't fit. Surplus sign bytes change nothing for either: five zero
    // bytes and 02 are still 2. Empty content is refused by both.
    const Case cases[] = {
        {{0xFD}, -3, -3},
        {{0xFE}, -2, -2},
        {{0x7F}, 127, 127},
        {{0x00, 0x80}, 128, 128},
        {{0xFF, 0x38}, -200, -200},
        {{0x80, 0x00, 0x00, 0x00}, INT32_MIN, INT32_MIN},
        {{0x00, 0xFF, 0xFF, 0xFF, 0xFF}, -1, std::nullopt},  // a Counter32 of 4,294,967,295
        {{0x01, 0x00, 0x00, 0x00, 0x00}, 0, std::nullopt},
        {{0x00, 0x00, 0x00, 0x00, 0x00, 0x02}, 2, 2},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFD}, -3, -3},
        {{}, std::nullopt, std::nullopt},
    };
    for (const Case& expected : cases) {
        EXPECT_EQ(DecodeNumber(expected.content), expected.value) << Hex(expected.content);
        EXPECT_EQ(DecodeExactInteger(expected.content), expected.exact) << Hex(expected.content);
    }
}

TEST(SnmpReading, RefusesDamagedObjectIdentifiers) {
    using Content = std::vector<uint8_t>;
    const uint32_t largest = 0xFFFFFFFF;
    // Five bytes can carry 35 bits. 8F FF FF FF 7F fills exactly 32 of them and is the largest arc
    // accepted.
    EXPECT_THAT(DecodeObjectIdentifier(Content{0x2B, 0x8F, 0xFF, 0xFF, 0xFF, 0x7F}, 32).value(),
                testing::ElementsAre(1, 3, largest));
    EXPECT_THAT(DecodeObjectIdentifier(Content{0x2B, 0x81, 0x48}, 32).value(), testing::ElementsAre(1, 3, 200));
    // The first text encodes 2^32 + 1, one bit too wide for an arc. The other two end in 81, whose
    // top bit promises a byte that never comes.
    for (const Content& damaged : {Content{0x2B, 0x90, 0x80, 0x80, 0x80, 0x01}, Content{0x2B, 0x01, 0x81},
                                   Content{0x2B, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01, 0x81}})
        EXPECT_FALSE(DecodeObjectIdentifier(damaged, 32)) << Hex(damaged);
}

/// One Get of the first OID of a list, as the MIB requests make it.
struct Answer {
    // The starting values differ from those of a good answer, so a field that was never filled
    // can't pass for one.
    BOOL result = FALSE;
    DWORD error = 0;
    AsnInteger status = -1;
    BYTE type = 0;
    int32_t number = 0;
    std::vector<UINT> name;  ///< of the binding once answered
};

/// `count` Gets of the OID, one after the other in one session.
std::vector<Answer> AskInOneSession(const std::string& address, const char* oid, int count,
                                    const char* community = "public") {
    std::vector<Answer> answers;
    SnmpSessionHandle session =
        SnmpClientOpen(const_cast<char*>(address.c_str()), const_cast<char*>(community), 2000, 3);
    EXPECT_TRUE(session);
    for (int request = 0; request < count; ++request) {
        Answer& answer = answers.emplace_back();
        // Each request gets a list of its own, because the client writes the answer into it. The
        // binding comes from SnmpClientMemAlloc to suit SnmpClientVarBindListFree, which releases
        // it below.
        SnmpVarBindList list{static_cast<SnmpVarBind*>(SnmpClientMemAlloc(sizeof(SnmpVarBind))), 1};
        list.list[0].value.asnType = ASN_NULL;
        EXPECT_TRUE(SnmpClientStrToOid(const_cast<char*>(oid), &list.list[0].name));
        AsnInteger index = 0;
        // Clears a code left by an earlier call, since successful cases expect 0. GetLastError has
        // to follow the request directly, before another call can change the code.
        SetLastError(0);
        answer.result = SnmpClientRequest(session, SNMP_PDU_GET, &list, &answer.status, &index);
        answer.error = GetLastError();
        answer.type = list.list[0].value.asnType;
        answer.number = list.list[0].value.asnValue.number;
        const AsnObjectIdentifier& name = list.list[0].name;
        // Copied now, because the free below releases the name's ids.
        if (name.ids) answer.name.assign(name.ids, name.ids + name.idLength);
        SnmpClientVarBindListFree(&list);
    }
    SnmpClientClose(session);
    return answers;
}

Answer Ask(const std::string& address, const char* oid, const char* community = "public") {
    return AskInOneSession(address, oid, 1, community).front();
}

TEST(SnmpClient, AsksTheRealAgent) {
    const SimulatedAgent agent("tarvos-c450", 31);
    const Answer memory = Ask(agent.Address(), ".1.3.6.1.2.1.25.2.3.1.5.1");
    EXPECT_TRUE(memory.result);
    EXPECT_EQ(memory.status, 0);
    EXPECT_EQ(memory.type, ASN_INTEGER);
    EXPECT_EQ(memory.number, 512);
    EXPECT_EQ(memory.name, Parsed(".1.3.6.1.2.1.25.2.3.1.5.1")) << "the caller's binding keeps its name";

    // An error status of the agent is still a completed request: the result is TRUE, and the
    // caller has to look at the status as well.
    const Answer missing = Ask(agent.Address(), ".1.3.6.1.2.1.43.8.2.1.2.1.3");
    EXPECT_TRUE(missing.result);
    EXPECT_EQ(missing.status, 2) << "noSuchName";
    EXPECT_EQ(missing.type, ASN_NULL) << "the value that the agent sent back";
}

// Each kind of damaged or hostile answer, asked three times in one session: what the first request makes of it, and
// that the requests after it fare the same.
TEST(SnmpClient, EndsEveryFaultInBoundedTime) {
    // The defaults describe the usual good answer, the integer 42, so rows spell out type and
    // number just where they differ.
    struct Case {
        const char* mode;
        BOOL result;
        DWORD error;
        BYTE type = ASN_INTEGER;
        int32_t number = 42;
    };
    // "community" delivers its value and a TRUE result along with ERROR_ACCESS_DENIED, so a set
    // error code alone doesn't mean failure. A stale answer followed by silence ends like silence,
    // but an endless run of stale answers ends with ERROR_PATH_NOT_FOUND.
    const Case cases[] = {
        {"answer", TRUE, 0},
        {"stale", TRUE, 0},
        {"community", TRUE, ERROR_ACCESS_DENIED},
        {"counter5", TRUE, 0, ASN_COUNTER32, -1},
        {"unsigned32", TRUE, 0, ASN_UNSIGNED32, 128},
        {"negative", TRUE, 0, ASN_INTEGER, -3},
        {"empty-first", TRUE, 0},
        {"ahead", TRUE, 0},
        {"replay", TRUE, 0},
        {"stale-then-silent", FALSE, kNoResponse},
        {"stale-forever", FALSE, ERROR_PATH_NOT_FOUND},
        {"oversized", FALSE, static_cast<DWORD>(-1)},
        {"malformed", FALSE, ERROR_BAD_FORMAT},
        {"oid-wide-arc", FALSE, ERROR_BAD_FORMAT},
        {"oid-open", FALSE, ERROR_BAD_FORMAT},
        {"empty-integer", FALSE, ERROR_BAD_FORMAT},
        {"status5", FALSE, ERROR_BAD_FORMAT},
        {"silent", FALSE, kNoResponse},
    };
    int host = 40;
    for (const Case& expected : cases) {
        // Each mode gets an agent and host number of its own, 41 to 58, so late datagrams of one
        // case can't reach the next.
        const FaultAgent agent(expected.mode, ++host);
        const std::vector<Answer> answers = AskInOneSession(agent.Address(), ".1.3.6.1.2.1.1.2.0", 3);
        for (std::size_t request = 0; request < answers.size(); ++request) {
            const Answer& answer = answers[request];
            const std::string where = std::string(expected.mode) + ", request " + std::to_string(request + 1);
            EXPECT_EQ(answer.result, expected.result) << where;
            EXPECT_EQ(answer.error, expected.error) << where;
            // After a failure just the result and the error code are checked; the other fields
            // carry no answer.
            if (!expected.result) continue;
            EXPECT_EQ(answer.status, 0) << where;
            EXPECT_EQ(answer.type, expected.type) << where;
            EXPECT_EQ(answer.number, expected.number) << where;
        }
    }
}

}  // namespace
}  // namespace orbelis::snmp
