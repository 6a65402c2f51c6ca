// sample_job OUT.xps: writes the job that `./dev run` prints: text, a picture, a blank page and more text.
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <stdexcept>

#include "tests/support/xps/test_job.h"

namespace orbelis::test {
namespace {

// The left edge of headings and paragraphs, one inch at the 96 units per inch of XPS. The picture
// repeats the number in its own transform, so a change here does not move it.
constexpr double kLeft = 96;

// Later paths cover earlier ones, so their order matters: the sky comes first and the green hill
// last. The transform puts the 600 by 480 picture at 96,260, so it ends at 740.
constexpr std::string_view kLandscape = R"(<Canvas RenderTransform="1,0,0,1,96,260">
<Path Data="M0,0 H600 V480 H0 Z"><Path.Fill>
<LinearGradientBrush MappingMode="Absolute" StartPoint="0,0" EndPoint="0,400"><LinearGradientBrush.GradientStops>
<GradientStop Color="#5B9BD5" Offset="0"/><GradientStop Color="#FFE9C4" Offset="1"/>
</LinearGradientBrush.GradientStops></LinearGradientBrush></Path.Fill></Path>
<Path Fill="#FFC83D" Data="M410,130 A55,55 0 1 1 520,130 A55,55 0 1 1 410,130 Z"/>
<Path Fill="#5D6B82" Data="M0,400 L170,150 290,320 370,230 600,420 V480 H0 Z"/>
<Path Fill="#FFFFFF" Data="M170,150 L212,210 185,200 165,222 150,198 129,210 Z"/>
<Path Fill="#3E7D4E" Data="M0,420 C200,340 380,470 600,390 V480 H0 Z"/>
</Canvas>)";

std::string Heading(std::string_view text) {
    return Text(text, kLeft, 170, 54, "#1F3864") + Rectangle(kLeft, 196, 600, 4, "#5B9BD5");
}

// The step of 44 is added before a line is placed, so `top` lies one step above the first line:
// 240 puts five lines at 284 to 460.
std::string Paragraph(std::initializer_list<std::string_view> lines, double top) {
    std::string markup;
    for (const std::string_view line : lines) markup += Text(line, kLeft, top += 44, 28);
    return markup;
}

TestJob SampleJob() {
    // The first page's text speaks of four pages and the second announces a blank one, so the
    // wording must follow any change to this list. The empty markup makes the blank page.
    return JobOf({
        Page(Heading("A sample job") +
             Paragraph({"These four pages went through the whole", "driver. The plug-in turned the settings into",
                        "a PrintTicket, and eleven filters read it.", "One drew the watermark, and another put",
                        "two pages on each sheet."},
                       240)),
        Page(Heading("A picture") + std::string(kLandscape) + Paragraph({"The next page is blank."}, 770)),
        Page(""),
        Page(Heading("Try more") +
             Paragraph({"./dev print takes any XPS file, and each", "--set changes one setting: booklets,",
                        "posters, covers, overlay forms and more."},
                       240)),
    });
}

}  // namespace
}  // namespace orbelis::test

// The try block spans the whole function, so a wrong argument count and a failed write both end in
// the handler below. The count includes the program's name, hence 2 for one path.
int wmain(int count, wchar_t** arguments) try {
    if (count != 2) throw std::runtime_error("usage: sample_job OUT.xps");
    WriteJob(orbelis::test::SampleJob(), arguments[1]);
    return EXIT_SUCCESS;
} catch (const std::exception& exception) {
    std::fprintf(stderr, "error: %s\n", exception.what());
    return EXIT_FAILURE;
}
