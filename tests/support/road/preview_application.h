// Plays the application that shows a job before it is printed: it waits for the preview pipe, and reads all that comes
// through it.
//
//   PreviewApplication application(workplace.PreviewPipe());
//   const PrintRun run = workplace.Print(job, {L"bPrintPreview=1"});
//   EXPECT_THAT(application.Stream(), HasSubstr("PAGE-1"));
#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace orbelis::test {

class PreviewApplication {
public:
    /// Starts waiting for the pipe of this name, with its prefix.
    explicit PreviewApplication(std::wstring pipe);
    ~PreviewApplication() { jobEnded_ = true; }

    /// What was read, once the filter has closed the pipe. Call it when the job has ended: a pipe that has not been
    /// made by then never will be, and gives an empty stream.
    std::string Stream();

private:
    void Read(const std::wstring& pipe);

    std::atomic<bool> jobEnded_ = false;
    std::string stream_;
    std::jthread reader_;
};

}  // namespace orbelis::test
