// What a page hook can do with the framework, in a real pipeline.
#include <gdiplus.h>
#include <gmock/gmock.h>

#include <ctime>
#include <map>
#include <regex>

#include "base/encoding.h"
#include "base/format.h"
#include "base/guard.h"
#include "host/package/xps_vocabulary.h"
#include "platform/gdiplus_session.h"
#include "tests/support/thrown.h"
#include "tests/support/ticket_builder.h"
#include "tests/support/xps/print_run.h"
#include "xps/filter/framework/markup/dictionary_rewrite.h"
#include "xps/filter/framework/pipeline/xps_filter.h"

namespace orbelis::xps {
namespace {

using namespace test;
using namespace testing;

// Runs a test's hook on each page and then sends that page on. Parts that the hook sends itself
// therefore come out ahead of the page it was called for. The using declaration makes the named
// members of the base callable from the hook.
class HookFilter final : public CXpsFilter {
public:
    using Hook = std::function<void(HookFilter&, IFixedPage&)>;

    explicit HookFilter(Hook hook) : CXpsFilter(L"Test"), hook_(std::move(hook)) {}

    using CXpsFilter::Parts, CXpsFilter::Resources, CXpsFilter::Send, CXpsFilter::Tickets;

private:
    void OnFixedPage(IFixedPage& page) override {
        // A hook that throws keeps its page from being sent, since the exception leaves before
        // Send.
        hook_(*this, page);
        Send(page);
    }

    Hook hook_;
};

// Runs the job through a pipeline of one new filter. The pipeline is local, so the job has to be
// done by the time this returns; that is why hooks can capture the locals of a test by reference
// and the test can check them afterwards.
PrintRun Print(const TestJob& job, HookFilter::Hook hook, host::JobRequest request = {}) {
    std::vector<host::Filter> filters(1);
    filters[0] = {.name = "test", .object = MakeObject<HookFilter>(std::move(hook))};
    host::Pipeline pipeline(std::move(filters));
    return PrintRun(job, pipeline, std::move(request));
}

// The page as a reader before sees it: each of its streams stands at its end.
class ReadPage final : public CUnknownBase<IFixedPage> {
public:
    explicit ReadPage(IFixedPage& page) : page_(&page) {}

    // Whoever copies from this page has to rewind the stream first; one that reads from where the
    // stream stands gets nothing.
    STDMETHODIMP GetStream(IPrintReadStream** stream) override {
        const HRESULT result = page_->GetStream(stream);
        return FAILED(result) ? result : (*stream)->Seek(0, STREAM_SEEK_END, nullptr);
    }
    STDMETHODIMP GetUri(BSTR* uri) override { return page_->GetUri(uri); }
    STDMETHODIMP GetPartCompression(EXpsCompressionOptions* compression) override {
        return page_->GetPartCompression(compression);
    }
    STDMETHODIMP SetPartCompression(EXpsCompressionOptions compression) override {
        return page_->SetPartCompression(compression);
    }
    STDMETHODIMP GetPrintTicket(IPartPrintTicket** ticket) override { return page_->GetPrintTicket(ticket); }
    STDMETHODIMP GetPagePart(const wchar_t* uri, IUnknown** part) override { return page_->GetPagePart(uri, part); }
    STDMETHODIMP GetWriteStream(IPrintWriteStream** stream) override { return page_->GetWriteStream(stream); }
    STDMETHODIMP SetPrintTicket(IPartPrintTicket* ticket) override { return page_->SetPrintTicket(ticket); }
    STDMETHODIMP SetPagePart(IUnknown* part) override { return page_->SetPagePart(part); }
    STDMETHODIMP DeleteResource(const wchar_t* uri) override { return page_->DeleteResource(uri); }
    STDMETHODIMP GetXpsPartIterator(IXpsPartIterator** iterator) override {
        return page_->GetXpsPartIterator(iterator);
    }

private:
    ComPtr<IFixedPage> page_;
};

std::string TicketWith(const char* feature, const char* option) {
    return TicketBuilder().Set(Feature(feature, option)).Xml();
}

// The job has four pages in its first document and one in its second. Pages 1 and 3 carry a
// ticket, the first document has its own, and the second has none and falls back to the job's.
TEST(TicketScopes, EachPageSeesTheNearestSettingAndEqualBytesAreReadOnce) {
    TestJob job{.documents = {NumberedJob(4).documents[0], NumberedJob(1).documents[0]},
                .ticket = TicketWith("PageA", "job")};
    job.documents[0].ticket = TicketWith("PageA", "document");
    // Both pages get the same bytes, so the second of them must be answered from the memo.
    job.documents[0].pages[0].ticket = job.documents[0].pages[2].ticket = TicketWith("PageA", "page");
    // PageB is set here alone, so it shows that a user's default still comes through when nearer
    // tickets say nothing of it; PageA is overridden on all five pages.
    const std::string user =
        TicketBuilder().DevmodePrefix("u").Set(Feature("PageA", "user")).Set(Feature("PageB", "user")).Xml();

    std::vector<std::wstring> seen;
    // The distinct tickets come in the order page, document, page, document, job. A memo that held
    // only the last one would read five times; three reads need it to keep earlier ones too.
    TicketMemo<std::wstring> memo;
    int reads = 0;
    const auto read = [&](const CFilterTicket& ticket) {
        ++reads;
        return ticket.GetFeatureOption(L"PageA").value() + L"/" + ticket.GetFeatureOption(L"PageB").value();
    };
    Print(job,
          [&](HookFilter& filter, IFixedPage& page) {
              seen.push_back(memo.Get(filter.Tickets().SetPageTicket(page), read));
          },
          {.userTicket = user});
    EXPECT_THAT(seen, ElementsAre(L"page/user", L"document/user", L"page/user", L"document/user", L"job/user"));
    EXPECT_EQ(reads, 3);
}

// A page whose own scope is not loaded yet sees the document it is in, not the last page of the document before it.
TEST(TicketScopes, APageTicketThatWasNotLoadedComesFromTheCurrentDocument) {
    // Three documents of one page each: the first has a page ticket, the second a document ticket,
    // the third neither.
    TestJob job{.documents = {NumberedJob(1).documents[0], NumberedJob(1).documents[0], NumberedJob(1).documents[0]},
                .ticket = TicketWith("PageA", "job")};
    job.documents[0].pages[0].ticket = TicketWith("PageA", "page");
    job.documents[1].ticket = TicketWith("PageA", "document");
    std::vector<std::wstring> seen;
    Print(job, [&](HookFilter& filter, IFixedPage& page) {
        // Both scopes are read before SetPageTicket, so even the first page, which carries a
        // ticket, still sees the job's value.
        for (const auto scope : {TicketScope::Page, TicketScope::Document}) {
            seen.push_back(filter.Tickets().GetTicket(scope).GetFeatureOption(L"PageA").value());
        }
        // Loads the page's scope only now, which leaves it behind for the next document. If it
        // were not dropped there, the second page would see "page" instead of "document".
        filter.Tickets().SetPageTicket(page);
    });
    EXPECT_THAT(seen, ElementsAre(L"job", L"job", L"document", L"document", L"job", L"job"));
}

// A feature counts as found for the part whose own ticket carries it and for the parts within that one, and for no
// part after it.
TEST(TicketScopes, AFeatureCountsAsFoundForThePartsThatCarryIt) {
    // Of the first document's four pages, the second carries PageA and the fourth only PageB. The
    // second document carries PageA itself, so both of its pages count.
    TestJob job{.documents = {NumberedJob(4).documents[0], NumberedJob(2).documents[0]}};
    job.documents[0].pages[1].ticket = TicketWith("PageA", "ON");
    job.documents[0].pages[3].ticket = TicketWith("PageB", "ON");
    // The option is OFF on purpose of the check: being present in the ticket is what counts, not
    // the value.
    job.documents[1].ticket = TicketWith("PageA", "OFF");
    std::vector<bool> found;
    const auto hook = [&](HookFilter& filter, IFixedPage& page) {
        filter.Tickets().SetPageTicket(page);
        // The answer is dropped. The lookup in the wider scope comes first to show that it does
        // not change what the page is told next.
        filter.Tickets().FindFeatureScope(L"PageA", TicketScope::Document);
        found.push_back(filter.Tickets().FindFeatureScope(L"PageA", TicketScope::Page));
    };
    // The user's defaults hold PageA as well, yet the first page expects false: a default does not
    // count as found.
    Print(job, hook, {.userTicket = TicketWith("PageA", "ON")});
    EXPECT_THAT(found, ElementsAre(false, true, false, false, true, true));
}

// Without the user's defaults no scope can be had, whether or not its part carries a ticket; loading a scope waits for
// them, and so does merging a page's ticket over a document that was never loaded.
TEST(TicketScopes, NoTicketIsHadBeforeTheUsersDefaults) {
    // Only the second page carries a ticket, and both pages must give the same four results.
    TestJob job = NumberedJob(2);
    job.documents[0].pages[1].ticket = TicketWith("PageA", "page");
    std::vector<HRESULT> results;
    Print(job, [&](HookFilter&, IFixedPage& page) {
        // Made anew for each page and apart from the filter's own scopes, so nothing has given it
        // the user's defaults.
        CPrintTicketScopes unloaded;
        for (const auto scope : {TicketScope::Page, TicketScope::Document, TicketScope::Job}) {
            results.push_back(THROWN(unloaded.GetTicket(scope)));
        }
        // Answers E_PENDING where the three lookups answer E_FAIL: loading has to wait, while
        // asking for a scope that is not there is an error.
        results.push_back(THROWN(unloaded.SetPageTicket(page)));
    });
    EXPECT_THAT(results, ElementsAre(E_FAIL, E_FAIL, E_FAIL, E_PENDING, E_FAIL, E_FAIL, E_FAIL, E_PENDING));
}

// The hook does nothing, so the job fails without any page asking for a ticket.
TEST(TicketScopes, ADamagedTicketFailsTheJob) {
    EXPECT_EQ(Print(NumberedJob(1, "<NoTicket/>"), [](HookFilter&, IFixedPage&) {}).Outcome(), JobOutcome::Failed);
}

struct PartNameFields {
    std::string filterWord, kindWord;
    long long seconds = 0;
    int counter = 0;
};

// Takes a name apart into its fields: QVTab_FP_1700000000_12_3.xml gives Tab, FP, 1700000000 and
// 3. The fourth field, here 12, must be a number but is not returned. A name that does not match
// is reported as a failure and gives empty fields, so the test goes on.
PartNameFields ReadPartName(const std::wstring& name) {
    // The whole name has to match, without a leading slash. The numbers before the counter may be
    // negative.
    static const std::regex kPattern(R"(QV(\w+?)_([A-Z]{2})_(-?\d+)_(-?\d+)_(\d+)\.xml)");
    std::smatch fields;
    const std::string text = ToUtf8(name);
    if (!std::regex_match(text, fields, kPattern)) {
        ADD_FAILURE() << text;
        return {};
    }
    return {fields[1], fields[2], std::stoll(fields[3]), std::stoi(fields[5])};
}

// The counters belong to the library: makers of other filter words share them, each kind counts alone, and a name that
// is refused counts for no kind.
TEST(PartNames, EachKindCountsTheNamesMadeOfItAndARefusedNameNone) {
    const CPartNameMaker names(L"Tab");
    const PartNameFields page = ReadPartName(names.MakeXmlPartName(PartKind::FixedPage));
    EXPECT_EQ(page.filterWord, "Tab");
    EXPECT_EQ(page.kindWord, "FP");
    // The clock is cut to 32 bits here as it is in the name, so the two still agree once the
    // seconds no longer fit and turn negative.
    EXPECT_NEAR(page.seconds, static_cast<int32_t>(std::time(nullptr)), 5);
    const PartNameFields ticket = ReadPartName(names.MakePartName(PartKind::PrintTicket, L"xml"));
    EXPECT_EQ(ticket.kindWord, "PT");

    // Must stay outside the kinds: a kind added to PartKind with this value would no longer be
    // refused.
    const auto beyondTheKinds = static_cast<PartKind>(5);
    EXPECT_EQ(THROWN(names.MakeXmlPartName(beyondTheKinds)), E_INVALIDARG);
    EXPECT_EQ(THROWN(names.MakePartName(beyondTheKinds, L"xml")), E_INVALIDARG);
    EXPECT_EQ(THROWN(names.MakeBarePartName(beyondTheKinds)), E_INVALIDARG);
    // Here the kind is good and only the extension is refused, so this is the call that could
    // wrongly use up a FixedPage number.
    EXPECT_EQ(THROWN(names.MakePartName(PartKind::FixedPage, L"")), E_INVALIDARG);

    // A maker with another word takes the next number: if the first page got 7, this one gets 8,
    // although a page name was refused between them.
    const PartNameFields nextPage = ReadPartName(CPartNameMaker(L"Blank").MakeXmlPartName(PartKind::FixedPage));
    EXPECT_EQ(nextPage.filterWord, "Blank");
    EXPECT_EQ(nextPage.counter, page.counter + 1);
    EXPECT_EQ(ReadPartName(names.MakeXmlPartName(PartKind::PrintTicket)).counter, ticket.counter + 1);
    EXPECT_THAT(ToUtf8(names.MakePartName(PartKind::General, L"png")),
                MatchesRegex("QVTab_GP_-?\\d+_-?\\d+_\\d+\\.png"));
}

TEST(PartFactory, MakesPages) {
    // The spaces bring the markup to over 100000 bytes, so a copy that stops early is noticed when
    // the whole text is compared below.
    TestPage source = Page(Text("Copy me", 100, 100) + std::string(100000, ' '), 816, 1056);
    source.ticket = TicketWith("PageA", "ON");
    const PrintRun run = Print(JobOf({source}), [](HookFilter& filter, IFixedPage& page) {
        const CPartFactory& parts = filter.Parts();
        const auto empty = parts.CreateFixedPage({816, 1122.4});
        parts.AttachNewPrintTicket(*empty.Get());
        // A document goes first, so that the pages sent after it have one to belong to.
        filter.Send(*parts.CreateFixedDocument().Get());
        // The order gives the page numbers checked below: 1 is the empty page, 2 the landscape
        // copy, 3 the portrait copy and 4 the full copy. HookFilter then sends the source page
        // itself after them.
        for (const auto& made :
             {empty, parts.CopyPageMarkup(page, PageShape::Landscape), parts.CopyPageMarkup(page, PageShape::Portrait),
              parts.CopyFixedPage(*MakeObject<ReadPage>(page).Get())}) {
            filter.Send(*made.Get());
        }
    });
    const XpsFile& file = run.Output();
    EXPECT_THAT(file.Page(1).name, MatchesRegex("/QVTest_FP_\\d+_-?\\d+_\\d+\\.xml"));
    EXPECT_EQ(file.Page(1).markup,
              R"(<?xml version="1.0" encoding="utf-8"?><FixedPage xmlns="http://schemas.microsoft.com/xps/2005/06")"
              R"( xml:lang="und" Width="816.000000" Height="1122.400000"></FixedPage>)");
    EXPECT_THAT(file.Page(1).ticket, Optional(HasSubstr(R"(XMLSchema" version="1" xmlns:psk=)")));
    // The source is 816 wide and 1056 high, so the landscape copy has the two exchanged. The
    // closing tag right behind the size shows that only the root element is copied, not its
    // content.
    EXPECT_THAT(file.Page(2).markup, ContainsRegex(R"( Height="816\S* Width="1056\S*></FixedPage>$)"));
    EXPECT_EQ(file.Page(3).width, 816);
    // Compared inside EXPECT_TRUE, so that a mismatch does not print both long texts.
    EXPECT_TRUE(file.Page(4).markup == source.markup);
    // The copy leaves the ticket behind, although the source has one.
    EXPECT_EQ(file.Page(4).ticket, std::nullopt);
    // Texts are counted from 0 and pages from 1, so this is page 4, the copy read from a stream
    // that stood at its end.
    EXPECT_THAT(run.Text()[3].Texts(), ElementsAre("Copy me"));
}

// A part without a FixedPage would be no page at all.
TEST(PartFactory, CopiesTheMarkupOfAFixedPageOnlyAndKeepsAMissingSizeEmpty) {
    // The first page lacks its height and the second has no FixedPage at its root, so the run goes
    // without the check of its markup.
    const TestJob job = JobOf({{R"(<FixedPage xmlns="http://schemas.microsoft.com/xps/2005/06" Width="816"/>)"},
                               {R"(<Canvas xmlns="http://schemas.microsoft.com/xps/2005/06"/>)"}});
    std::vector<std::string> copies;
    std::vector<HRESULT> results;
    Print(job,
          [&](HookFilter& filter, IFixedPage& page) {
              // Turns the exception of the second page into a result, so the hook returns and the
              // run goes on. That page adds no copy, as the throw comes before the push.
              results.push_back(GuardResult([&] {
                  const auto copy = filter.Parts().CopyPageMarkup(page, PageShape::Portrait);
                  copies.push_back(ReadAllBytes(*OpenPart(*copy.Get()).Get()));
              }));
          },
          {.checkMarkup = false});
    EXPECT_THAT(results, ElementsAre(S_OK, E_FAIL));
    // The portrait copy has the sizes exchanged: 816 ends up as the height and the missing height
    // as an empty width.
    EXPECT_THAT(copies, ElementsAre(EndsWith(R"( Height="816" Width=""></FixedPage>)")));
}

// Keys are told apart letter by letter, and an empty one names nothing. A resource whose writing failed is written anew
// when it is next asked for; one that was written but could not be attached to its page is kept, and attached to the
// next.
TEST(ResourceCache, WritesAResourceOnceForAllItsPagesAndTriesAFailedOneAgain) {
    std::vector<std::wstring> written;
    std::map<std::wstring, std::wstring> names;
    int page = 0;
    // Asks for a resource under a key and notes the name it got. When the call throws, the name is
    // not noted.
    const auto attach = [&](HookFilter& filter, IFixedPage& target, const std::wstring& key, bool fails = false) {
        // The number in a name is the count of writes begun before it, so the three writes are
        // named Face0, face1 and Face2.
        names[key] = filter.Resources().GetOrCreateResource<IPartImage>(
            target, key, [&] { return Format(L"/D/Cached/%s%d.png", key, std::ssize(written)); },
            [&](IPartImage&, IPrintWriteStream& stream) {
                // Noted before the failure, so that the list counts attempts and not only the
                // writes that succeed.
                written.push_back(key);
                if (fails) throw CXDException(E_FAIL);
                WriteBytes(stream, ToUtf8(key));
            });
    };
    const PrintRun run =
        Print(JobOf({Page(""), Page("")}),
              [&](HookFilter& filter, IFixedPage& target) {
                  if (++page == 1) {
                      // Fails while writing, before the part gets to its page, so it does not use
                      // up the SetPagePart call that the observer is waiting for.
                      EXPECT_EQ(THROWN(attach(filter, target, L"Face", true)), E_FAIL);
                      EXPECT_EQ(filter.Resources().GetResourceName(L"Face"), std::nullopt);
                      EXPECT_EQ(THROWN(filter.Resources().GetResourceName(L"")), E_INVALIDARG);
                      // The first SetPagePart of the job fails: this page then goes without the part.
                      EXPECT_EQ(THROWN(attach(filter, target, L"face")), STG_E_MEDIUMFULL);
                      // The name is known although the attaching failed, as the part itself was
                      // written.
                      EXPECT_EQ(filter.Resources().GetResourceName(L"face"), Format(L"/D/Cached/face1.png"));
                  }
                  // On page 1 this writes Face again after its failure; on page 2 it only attaches
                  // the part already there.
                  attach(filter, target, L"Face");
                  if (page == 2) attach(filter, target, L"face");
              },
              {.observer = FailCall(1, PipelineCall::SetPagePart)});
    // The failures were caught inside the hook, so the job itself must still print.
    ASSERT_EQ(run.Outcome(), JobOutcome::Printed) << run.Result().message;
    // Two attempts at Face and one at face; page 2 adds none.
    EXPECT_THAT(written, ElementsAre(L"Face", L"face", L"Face"));
    EXPECT_THAT(run.Output().Page(1).resources, ElementsAre(ToUtf8(names[L"Face"])));
    EXPECT_THAT(run.Output().Page(2).resources, UnorderedElementsAre(ToUtf8(names[L"Face"]), ToUtf8(names[L"face"])));
    EXPECT_EQ(run.Output().Part(ToUtf8(names[L"face"])).bytes, "face");
}

TEST(PageRewrite, NoFailedOrShortTransferPassesForAPage) {
    // In UTF-16 the text takes over 140000 bytes, so the page needs several reads and writes. The
    // failures of a second write and a third read below depend on that.
    TestPage page = Page(Text(std::string(70000, 'x'), 0, 0));
    page.markup = AsUtf16(page.markup);
    const auto rewrite = [](HookFilter&, IFixedPage& target) { RewritePage(target, {}); };
    // Without a failure the page arrives up to its last tag, so the failed jobs below are due to
    // the calls made to fail.
    EXPECT_THAT(Print(JobOf({page}), rewrite).Output().Page(1).markup, EndsWith("xx\"/></FixedPage>"));

    // S_FALSE is a success code, so a writer that checked only for failure would let the third
    // case pass.
    for (const auto& observer :
         {FailCall(1, PipelineCall::WriteBytes), FailCall(2, PipelineCall::WriteBytes),
          FailCall(2, PipelineCall::WriteBytes, S_FALSE), FailCall(3, PipelineCall::ReadBytes)}) {
        EXPECT_EQ(Print(JobOf({page}), rewrite, {.observer = observer}).Outcome(), JobOutcome::Failed);
    }
}

TEST(PartStreams, TheStreamForImagesKnowsItsSizeAndKeepsItsPlace) {
    const TestJob job = NumberedJob(1);
    Print(job, [&](HookFilter&, IFixedPage& page) {
        const auto stream = AsIStream(*OpenPart(page).Get());
        STATSTG record{};
        char byte = 0;
        ULONG read = 0;
        // Moved off the start before Stat is asked, so a Stat that loses the place shows in the
        // next byte read.
        ThrowIfFailed(stream->Seek({.QuadPart = 1}, STREAM_SEEK_SET, nullptr));
        ThrowIfFailed(stream->Stat(&record, STATFLAG_DEFAULT));
        ThrowIfFailed(stream->Read(&byte, 1, &read));
        // With STATFLAG_DEFAULT the name is allocated for the caller, who has to free it; the
        // wrapper does so.
        EXPECT_STREQ(UniqueTaskMemory<wchar_t>(record.pwcsName).Get(), L"PrintReadStream");
        EXPECT_EQ(record.cbSize.QuadPart, job.documents[0].pages[0].markup.size());
        EXPECT_EQ(byte, job.documents[0].pages[0].markup[1]);
    }).Output();
}

TEST(PartStreams, GdiplusDecodesAnImagePart) {
    TestPage page = Page(ImageRectangle(0, 0, 9, 9, "/i.png"));
    page.resources = {PngImage("/i.png", 0x123456)};
    Gdiplus::Color colour;
    Print(JobOf({page}), [&](HookFilter&, IFixedPage& target) {
        // GDI+ has to be started before the first bitmap is made and shut down after the last is
        // gone. The bitmap below is a temporary and ends with its statement, before the session.
        const CGdiplusSession gdiplus;
        const auto image = Query<IPartImage>(GetPageResources(target).at(0).part.Get());
        Gdiplus::Bitmap(AsIStream(*OpenPart(*image.Get()).Get()).Get()).GetPixel(0, 0, &colour);
    });
    // The image gives no alpha, and GDI+ reports its pixel as opaque: 0x123456 comes back with FF
    // in front.
    EXPECT_EQ(colour.GetValue(), 0xFF123456);
}

// Two equal pages refer to one dictionary. They write R.dict where the part is named r.dict, so
// finding it depends on part names being matched without regard to case.
TestJob JobWithDictionary(std::string_view entries) {
    TestPage page = Page(R"(<FixedPage.Resources><ResourceDictionary Source="../Shared/R.dict"/></FixedPage.Resources>)"
                         R"(<Path Fill="{StaticResource ink}" Data="M0,0 L99,0 99,99 0,99Z"/>)");
    page.resources = {Dictionary("/D/Shared/r.dict", entries), PngImage("/D/Shared/i.png", 0x00FF00)};
    return JobOf({page, page});
}

// Makes a hook that turns each Color it meets blue. The colour #010101 is the sign to fail in the
// middle of a rewrite.
HookFilter::Hook PaintBlue(OnDictionaryFailure onFailure) {
    return [onFailure](HookFilter& filter, IFixedPage& page) {
        const auto edit = [](MarkupElement& element, std::wstring_view) {
            if (element.Find(L"Color") == L"#010101") throw CXDException(E_FAIL);
            if (element.Find(L"Color")) element.Set(L"Color", L"#0000FF");
        };
        RewritePageAndDictionaries(page, filter.Resources(), edit, onFailure);
    };
}

TEST(DictionaryRewrite, PagesShareOneReplacementWhoseReferencesStillHold) {
    const PrintRun run =
        Print(JobWithDictionary(
                  R"(<SolidColorBrush x:Key="ink" Color="#FF0000"/><ImageBrush x:Key="i" ImageSource="i.png"/>)"),
              PaintBlue(OnDictionaryFailure::Throw));
    const auto dictionaries = run.Output().PartsOfType(host::content_type::kDictionary);
    // Exactly one dictionary: the original is gone, and the second page did not make another
    // replacement.
    ASSERT_THAT(dictionaries, ElementsAre(StartsWith("/QVTest_RD_")));
    // The replacement lies in the root, where the relative i.png would mean another part, so the
    // reference has to be written out in full.
    EXPECT_THAT(run.Output().Part(dictionaries[0]).bytes,
                AllOf(HasSubstr("#0000FF"), HasSubstr(R"("/D/Shared/i.png")")));
    EXPECT_THAT(run.Output().Page(2).markup, HasSubstr(dictionaries[0]));
}

TEST(DictionaryRewrite, ADictionaryThatFailsEndsTheJobOrStaysAsItWas) {
    const TestJob job = JobWithDictionary(R"(<SolidColorBrush x:Key="ink" Color="#010101"/>)");
    EXPECT_EQ(Print(job, PaintBlue(OnDictionaryFailure::Throw)).Outcome(), JobOutcome::Failed);
    // The edit fails here too, but the job prints and the original dictionary is the only one in
    // the output.
    EXPECT_THAT(
        Print(job, PaintBlue(OnDictionaryFailure::KeepOriginal)).Output().PartsOfType(host::content_type::kDictionary),
        ElementsAre("/D/Shared/r.dict"));
}

}  // namespace
}  // namespace orbelis::xps
