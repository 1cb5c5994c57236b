/*
 * Checks how text is split into lines and how failed file transfers reach the player. A recording
 * component stands in for the interface: it is provided through a port, collects the messages it
 * is given, and is later destroyed to show that a transfer then only logs. Failures are forced by
 * replacing the file browser's template with an empty one.
 */
#include <gtest/gtest.h>

#include "IO/FileTransfer.h"
#include "IO/IFileTransferReports.h"
#include "Platform/Scene/Port.h"
#include "Platform/Storage/FilePicker.h"
#include "Support/SceneTest.h"

TEST(IOHelperTest, LinesSplitAtEitherEndingAndDropEmptyOnes) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(IOHelper::SplitTextLines("a\r\n\r\nb\n"), (Lines{"a", "b"}));
    EXPECT_EQ(IOHelper::SplitTextLines("one\n  \ntwo"), (Lines{"one", "  ", "two"}));
    // A carriage return counts as part of an ending only when a newline follows it, so a lone one
    // at the end stays in the text.
    EXPECT_EQ(IOHelper::SplitTextLines("tail\r"), (Lines{"tail\r"}));
    EXPECT_TRUE(IOHelper::SplitTextLines("").empty());
}

namespace {

// Writes down what the transfers tell the player.
class RecordedReports : public Component, public IFileTransferReports {
    COMPONENT(RecordedReports, Component)

public:
    std::vector<std::string> Lines;

    void ReportNoPermission(const std::string& message) override { Lines.push_back("No permission: " + message); }
    void ReportFailure(const std::string& message) override { Lines.push_back("Failure: " + message); }
};
DESCRIBE(RecordedReports) {}

class FileTransferTest : public SceneTest {
protected:
    // The port and the template outlast a single test, so both are put back here; otherwise later
    // tests would find the empty browser.
    ~FileTransferTest() override {
        Port<IFileTransferReports>::Provide({});
        Content::DefineTemplate(Browser, Content::ReadFile(Browser + ".yaml"));
    }

    const std::string Browser = "UI/FileBrowser/FileBrowser";
};

TEST_F(FileTransferTest, AFailedTransferIsToldToWhateverTheInterfaceProvidedAndOnlyLoggedWithoutIt) {
    const Ref<RecordedReports> reports = SceneObject::Create("Reports")->AddComponent<RecordedReports>();
    Port<IFileTransferReports>::Provide(reports);

    FileExporter::TryExportFile(*reports, "first.dat");  // the device's browser opens: nothing to tell
    EXPECT_TRUE(FilePicker::IsOpen());
    EXPECT_TRUE(reports->Lines.empty());

    Content::DefineTemplate(Browser, "{}");  // a browser that cannot be opened
    {
        const ExpectedError logged("has no FileBrowser");
        FileExporter::TryExportFile(*reports, "first.dat");
    }
    {
        const ExpectedError logged("has no FileBrowser");
        FileImporter::TryGetFileFromBrowser(*reports, [](const std::string&) { FAIL() << "nothing was picked"; });
    }
    // Two entries in this order show that each failure was reported once.
    EXPECT_EQ(reports->Lines, (std::vector<std::string>{"Failure: An error occured while attempting to export file",
                                                        "Failure: An error occured attempting to browse for files"}));

    // The provided receiver goes away without the port being cleared by hand. The new component is
    // passed as the caller but was not provided, so its empty list shows that reports go to the
    // port and not to the caller.
    Destroy(reports->GetObject());
    StepFrames();
    const ExpectedError logged("has no FileBrowser");
    const Ref<RecordedReports> unprovided = SceneObject::Create("Caller")->AddComponent<RecordedReports>();
    FileExporter::TryExportFiles(*unprovided, {"first.dat"});
    EXPECT_TRUE(unprovided->Lines.empty());
}

}  // namespace
