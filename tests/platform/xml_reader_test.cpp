/*
 * Parses small documents and compares the handler's calls, written down as one string, with the
 * expected text. The same documents are fed in four encodings, and damaged ones or those with a
 * DTD must fail in both the streaming parser and the DOM loader.
 */
#include "platform/xml_reader.h"

#include <gtest/gtest.h>

#include "base/encoding.h"
#include "tests/support/thrown.h"

namespace orbelis {
namespace {

// A start is written as "(" with the name and attributes, an end as ")", and text as it comes, so
// "<a><b/>x</a>" becomes "(a(b)x)". Elements named stop and fail make the handler break off the
// parse in its two ways.
struct Recorder final : XmlHandler {
    void StartElement(const XmlElement& element) override {
        events.append(L"(").append(element.name);
        for (const auto& [name, value] : element.attributes)
            events.append(L" ").append(name).append(L"=").append(value);
        if (element.name == L"stop") Stop();
        if (element.name == L"fail") throw CXDException(E_ACCESSDENIED);
    }
    void EndElement() override { events += L')'; }
    void Characters(std::wstring_view text) override { events += text; }

    std::wstring events;
};

std::wstring Events(std::string_view bytes) {
    Recorder recorder;
    ParseXml(bytes, recorder);
    return recorder.events;
}

// Gives UTF-8 without and with a byte order mark, then UTF-16 in little and big endian, both
// marked.
std::vector<std::string> InEveryEncoding(const std::wstring& text) {
    const std::wstring marked = L'\xFEFF' + text;
    const std::string little(reinterpret_cast<const char*>(marked.data()), marked.size() * sizeof(wchar_t));
    std::string big = little;
    for (size_t i = 0; i < big.size(); i += 2) std::swap(big[i], big[i + 1]);
    return {ToUtf8(text), ToUtf8(marked), little, big};
}

TEST(XmlReader, GivesTextsBackExactlyInEveryEncoding) {
    const XmlReaderPool readers;
    // The DOCTYPE inside the comment is plain text and must not be taken for a DTD.
    for (const auto& bytes :
         InEveryEncoding(L"<!-- <!DOCTYPE --><a v='\u00E9&amp;&lt;&#10;\U0001F600'><b/>x&amp;&#10;<![CDATA[<]]></a>")) {
        EXPECT_EQ(Events(bytes), L"(a v=\u00E9&<\n\U0001F600(b)x&\n<)");
    }
}

TEST(XmlReader, RefusesEveryDtd) {
    // The second text hides its DTD behind traps. The processing instruction contains what looks
    // like a root element, and in little endian the two odd characters are the bytes 2D 2D 3E 3C,
    // which a search by bytes would read as the end of the comment.
    for (const wchar_t* text : {L"<!DOCTYPE a [<!ENTITY e 'x'>]><a v='&e;'/>",
                                L"<?pi <a?>\n<!-- \u2D2D\u3C3E --><!DOCTYPE a SYSTEM 'a.dtd'><a/>"}) {
        for (const auto& bytes : InEveryEncoding(text)) {
            EXPECT_EQ(THROWN(Events(bytes)), E_FAIL);
            EXPECT_EQ(THROWN(LoadDomDocument(bytes)), E_FAIL);
        }
    }
}

TEST(XmlReader, RefusesDamagedDocumentsAndStaysUsable) {
    const XmlReaderPool readers;
    // 3 + 4093 makes exactly 4096 bytes, so the input ends on a block boundary with the element
    // still open.
    const std::string cutAtABlock = "<a>" + std::string(4093, ' ');
    for (const std::string& bytes :
         {std::string(), std::string("<a><b/>"), cutAtABlock, std::string("<a></b>"), std::string("<a>&e;</a>")}) {
        EXPECT_TRUE(FAILED(THROWN(Events(bytes)))) << bytes.substr(0, 20);
        EXPECT_TRUE(FAILED(THROWN(LoadDomDocument(bytes)))) << bytes.substr(0, 20);
        // A sound document after each failure shows that nothing of the failed parse is carried
        // over.
        EXPECT_EQ(Events("<a/>"), L"(a)");
    }
}

TEST(XmlReader, AHandlerCanStopOrFailTheParse) {
    // After the stop neither an end nor <b/> is recorded, and the wrong end tag further on raises
    // no error.
    EXPECT_EQ(Events("<a><stop/><b/></damaged>"), L"(a(stop");
    EXPECT_EQ(THROWN(Events("<a><fail/></a>")), E_ACCESSDENIED);
}

TEST(DomDocument, SelectsByXPath) {
    ComPtr<IXMLDOMNode> node;
    EXPECT_EQ(LoadDomDocument("<a><b n='xy'/></a>")
                  ->selectSingleNode(AllocBstrOrThrow(L"//b[contains(@n, 'y')]").Get(), &node),
              S_OK);
}

}  // namespace
}  // namespace orbelis
