/*
 * Checks what CFileDialog asks for and what it makes of the answer. Most tests install a sink that
 * answers in place of a window and keeps the requests, so the paths, flags, filter index and added
 * extension can be checked without a user. The last test removes the sink and operates the real Qt
 * dialog from a timer.
 */
#include "framework/CFileDialog.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <filesystem>

#include "framework/StandardIds.h"
#include "framework/testing/CDialogDriver.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Pairs of description and patterns separated by bars, with two bars at the end and semicolons
// between patterns. Filter indexes count these pairs from 1.
constexpr const char* kSaveFilter =
    "CSV file (*.csv)|*.csv|GeoJSON file (*.geojson)|*.geojson|Text|*.txt;*.log|All files (*.*)|*.*||";

// Answers every file dialog of its life with `answer`, keeping the requests.
class Answerer {
public:
    // The sink keeps a pointer to this object, so an Answerer has to stay where it was built for
    // as long as the sink is installed.
    explicit Answerer(FileDialogAnswer answer)
        : m_previous(SetFileDialogSink([this, answer](const FileDialogRequest& request) {
              requests.push_back(request);
              return answer;
          })) {}
    // Puts back the sink found at construction, so one test's answers do not reach the next.
    ~Answerer() { SetFileDialogSink(std::move(m_previous)); }

    std::vector<FileDialogRequest> requests;

private:
    FileDialogSink m_previous;
};

TEST(FileDialogTest, AnOpenDialogGivesEveryChosenPathInOrder) {
    // The paths are deliberately not in alphabetical order, to show that the dialog does not sort
    // them.
    Answerer answerer({true, {"/data/b_2.sbd", "/data/a_1.sbd"}, 1});
    CFileDialog dialog(true, "", "", kFileMustExist | kAllowMultiSelect, "Attachment files (*.sbd)|*.sbd||");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_THAT(dialog.GetPathNames(), ElementsAre("/data/b_2.sbd", "/data/a_1.sbd"));
    EXPECT_EQ(dialog.GetPathName(), "/data/b_2.sbd");
    ASSERT_EQ(answerer.requests.size(), 1u);
    EXPECT_TRUE(answerer.requests[0].open);
    EXPECT_EQ(answerer.requests[0].flags, kFileMustExist | kAllowMultiSelect);
    EXPECT_EQ(answerer.requests[0].filter, "Attachment files (*.sbd)|*.sbd||");
}

TEST(FileDialogTest, ACancelledOrEmptyAnswerChoosesNothing) {
    // The first answer is cancelled yet carries a path, which must be ignored; the second is
    // accepted without a path and counts as cancelled too.
    for (const FileDialogAnswer& answer : {FileDialogAnswer{false, {"/x.sbd"}, 1}, FileDialogAnswer{true, {}, 1}}) {
        Answerer answerer(answer);
        CFileDialog dialog(true, "", "", kAllowMultiSelect, "");
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_THAT(dialog.GetPathNames(), IsEmpty());
    }
}

TEST(FileDialogTest, ASingleChoiceKeepsTheFirstPath) {
    Answerer answerer({true, {"/a.sbd", "/b.sbd"}, 1});
    // The flags lack kAllowMultiSelect, so the second path is dropped.
    CFileDialog dialog(true, "", "", kFileMustExist, "");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_THAT(dialog.GetPathNames(), ElementsAre("/a.sbd"));
}

struct SaveCase {
    const char* name;
    // The path as answered, before any extension is added.
    std::string typed;
    int filterIndex;
    std::string saved;
    // Differs from the answered index only where that one names no filter.
    int reportedIndex;
};

void PrintTo(const SaveCase& saveCase, std::ostream* out) {
    *out << saveCase.name;
}

class FileDialogSaveTest : public ::testing::TestWithParam<SaveCase> {};

// A name without an extension gets the chosen format's; the index is that
// of a filter the dialog has.
TEST_P(FileDialogSaveTest, TheChosenFormatNamesTheFile) {
    Answerer answerer({true, {GetParam().typed}, GetParam().filterIndex});
    // The "csv" is the default extension, used when the chosen filter offers none.
    CFileDialog dialog(false, "csv", "messages", kOverwritePrompt, kSaveFilter);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName(), GetParam().saved);
    EXPECT_EQ(dialog.GetFilterIndex(), GetParam().reportedIndex);
    EXPECT_FALSE(answerer.requests[0].open);
    EXPECT_EQ(answerer.requests[0].fileName, "messages");
}

// The third filter has two patterns and gives .txt, the first. The fourth, *.*, names no
// extension, so the default csv applies. Index 9 is beyond the four filters and is treated as 1.
// An extension already typed stays, even when the chosen format has another.
INSTANTIATE_TEST_SUITE_P(Cases, FileDialogSaveTest,
                         ::testing::Values(SaveCase{"CsvGetsCsv", "/out/track", 1, "/out/track.csv", 1},
                                           SaveCase{"GeoJsonGetsGeoJson", "/out/track", 2, "/out/track.geojson", 2},
                                           SaveCase{"TypedExtensionStays", "/out/track.json", 2, "/out/track.json", 2},
                                           SaveCase{"SeveralPatternsTakeTheFirst", "/out/track", 3, "/out/track.txt", 3},
                                           SaveCase{"AnyFileTakesTheDefault", "/out/track", 4, "/out/track.csv", 4},
                                           SaveCase{"UnknownIndexIsTheFirst", "/out/track", 9, "/out/track.csv", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The real dialog: the toolkit's own, with the filters in its form; a name
// typed after choosing a format gets that format's extension.
TEST(FileDialogTest, TheRealDialogShowsTheFiltersAndNamesTheFileByTheChosenOne) {
    CDialogDriver::EnsureHeadlessApplication();
    // With an empty sink DoModal opens a real window.
    const FileDialogSink previous = SetFileDialogSink({});
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    QStringList filters;
    bool qtDialog = false;
    // Has to be queued before DoModal, which blocks; the timer then fires inside the dialog's own
    // event loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters();
        qtDialog = dialog->testOption(QFileDialog::DontUseNativeDialog);
        // The object name Qt gives the name field of its own dialog; a native dialog has no such
        // child.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        // Position 1 in this list counted from zero is filter 2 in the dialog's count. It is
        // chosen before the name is entered.
        dialog->selectNameFilter(filters.value(1));
        name->setText(QStringLiteral("zeb_file_dialog_test"));
        // Called by name because QFileDialog declares accept as protected.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    CFileDialog dialog(false, "csv", (folder / "messages").string(), 0, kSaveFilter);
    const int result = dialog.DoModal();
    // Restored before the checks, since a failing ASSERT leaves the function at once.
    SetFileDialogSink(previous);

    EXPECT_TRUE(qtDialog);
    // The bar-separated filter in Qt's form: a description that already shows its pattern stays as
    // it is, while Text gets its two patterns added with a space between them.
    EXPECT_EQ(filters, QStringList({"CSV file (*.csv)", "GeoJSON file (*.geojson)", "Text (*.txt *.log)", "All files (*.*)"}));
    ASSERT_EQ(result, IDOK);
    // The typed name replaces the proposed "messages" in the same folder, and the chosen format's
    // extension wins over the default csv.
    EXPECT_EQ(dialog.GetPathName(), (folder / "zeb_file_dialog_test.geojson").string());
    EXPECT_EQ(dialog.GetFilterIndex(), 2);
}

}  // namespace
