// Ketrova driven through its windows by control name: the gravity wall from
// data to results and back, the project files, the water-stop choice, the
// results window kept in step with the data, and the drawing.
#include "windows.h"

#include "pieces.h"
#include "tests/examplewalls.h"
#include "testsupport.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace testsupport;
using ketrova::FileField;

namespace {

// The wall of the engine tests with the water table on the sloped back:
// B, B0, B1, B2, B3, H, H1, H2, H3, φ, C, f, β, h1, h2, q, γ1, δ, γ2, γbase, γwall, d.
// The semi-gravity wall of the engine tests ("step 2", h2 over the toe
// thickening), by box: Text1..Text24.
const QStringList kSemiWall = {"4.5", "0.5", "0.9", "1.5", "2.2", "0.6", "0.4", "1.3", "6", "30", "0", "0.4",
                               "10",  "3",   "0.7", "0",   "18",  "1100", "10", "2",   "2",   "1.5", "0.5", "0.9"};

const QStringList kWall = {"4",  "0.6", "2",  "0.8", "1.2", "5",  "1",  "3.5", "0.5", "30", "0",
                           "0.45", "0", "2", "1",   "10",  "18", "15", "10",  "24",  "22", "0"};

class KetrovaWindows : public WindowTest<ketrova::CreateForm1> {
 protected:
  static void Settle() { ProcessDeferredDeletes(); }

  // A project named `name` in the main window, new or existing.
  void NewProject(const QString& name) {
    Type(form1_, "Text1", name);
    Click(form1_, "Option1");
  }
  void ExistingProject(const QString& name) {
    Type(form1_, "Text1", name);
    Click(form1_, "Option2");
  }
  // The wall windows, by their buttons in the main window.
  QWidget* OpenForm2() { return Open(QString(), "Form2", "Command1"); }
  QWidget* OpenForm4() { return Open(QString(), "Form4", "Command2"); }
  QWidget* OpenForm6() { return Open(QString(), "Form6", "Command3"); }
  static void Fill(QWidget* f2, QStringList values = kWall) { TypeAll(f2, Numbered("Text", 1, values.size()), values); }
  // Fill a data window, click the water-stop `option` where one is given,
  // compute; the results window `results` that comes up, or nullptr.
  static QWidget* FillAndCompute(QWidget* data, const QStringList& values, const QString& results,
                                 const QString& option = QString()) {
    Fill(data, values);
    if (!option.isEmpty()) Click(data, option);
    Click(data, "Command2");
    return TopLevel(results);
  }
  static QStringList Boxes(QWidget* w, int first, int last) { return TextsOf(w, Numbered("Text", first, last)); }
  static bool Checked(QWidget* w, const QString& name) {
    auto* b = Find<QAbstractButton>(w, name);
    return b && b->isChecked();
  }
};

TEST_F(KetrovaWindows, MainWindowNotesAndButtons) {
  EXPECT_EQ(form1_->windowTitle(), "Form1");
  EXPECT_EQ(TextOf(form1_, "Label1"), "Ketrova");
  EXPECT_EQ(TextOf(form1_, "Label2"), "程序编制说明：");
  for (const char* l : {"Label37", "Label39", "Label40", "Label43", "Label45", "Label19", "Label49"})
    EXPECT_EQ(TextOf(form1_, l), "δ") << l;
  for (const char* l : {"Label59", "Label63", "Label68", "Label79"}) EXPECT_EQ(TextOf(form1_, l), "～") << l;
  for (const char* l : {"Label58", "Label65", "Label70", "Label47", "Label72", "Label52", "Label53", "Label94"})
    EXPECT_EQ(TextOf(form1_, l), "φ") << l;
  EXPECT_EQ(TextOf(form1_, "Label55"), "φ ");
  EXPECT_EQ(TextOf(form1_, "Label50"), "可采用δ值等于φ值 ； ");
  EXPECT_EQ(TextOf(form1_, "Command1"), "重力式挡土墙计算");
  EXPECT_EQ(TextOf(form1_, "Command3"), "闸   墙   计   算");
  EXPECT_EQ(TextOf(form1_, "Command4"), "打印编制说明");
  EXPECT_EQ(TextOf(form1_, "Command2"), "半重力式挡土墙计算");
  EXPECT_TRUE(Find<QPushButton>(form1_, "Command2")->isEnabled());
  EXPECT_TRUE(Find<QPushButton>(form1_, "Command3")->isEnabled());
  EXPECT_FALSE(Checked(form1_, "Option1"));
  EXPECT_FALSE(Checked(form1_, "Option2"));

  // The notes as read on screen, the symbol labels in place: the wall
  // friction ranges with the back each belongs to, and the quoted names.
  QString notes;
  for (QLabel* l : form1_->findChildren<QLabel*>()) notes += l->text();
  for (const char* words :
       {"墙背粗糙、排水良好时 δ = (0.33～0.5)φ", "墙背很粗糙、排水良好时 δ = (0.5～0.67)φ",
        "墙与土之间不可能滑动时 δ = (0.67～1.0)φ", "δ 不宜小于 0.67φ", "可采用δ值等于φ值 ； ",
        "《水闸设计规范》SL 265 -2001", "“取水输水建筑物丛书”", "《隧洞》图 6-7", "“查看尺寸符号图”",
        "“基底压力计算成果表”中的“土重”", "等值摩擦角 φd 代替 φ 计算", "《水工设计手册》及《水闸》",
        "减小 5～10 度", "SDJ 20-78（《水工钢筋混凝土结构设计规范》）", "“Brasselt”", "SL265-2001",
        "计算采用的混凝土保护层厚度为 7 cm 。"})
    EXPECT_TRUE(notes.contains(QString::fromUtf8(words))) << words;
  SaveWindowPng(form1_, "ketrova-Form1");
}

TEST_F(KetrovaWindows, GravityWallFromDataToResults) {
  NewProject("w1");
  QWidget* f2 = OpenForm2();
  ASSERT_NE(f2, nullptr);
  EXPECT_EQ(f2->windowTitle(), "");
  EXPECT_EQ(TextOf(f2, "Label33"), " φ");
  EXPECT_EQ(TextOf(f2, "Label75"), "γ");
  EXPECT_EQ(TextOf(f2, "Text1"), " ");  // a new project types every value
  SaveWindowPng(f2, "ketrova-Form2-new");
  Fill(f2);
  Click(f2, "Option1");
  Click(f2, "Command2");
  EXPECT_EQ(TextOf(f2, "Message"), "");
  QWidget* f3 = TopLevel("Form3");
  ASSERT_NE(f3, nullptr);

  // The engine tests' "crossing" case, rounded as the results file keeps it.
  EXPECT_EQ(Boxes(f3, 1, 9), QStringList({"161.3", "174.5", "26.5", "60", "302.3", "0.26", "104.85", "46.3", "2.26"}));
  EXPECT_EQ(Boxes(f3, 10, 18),
            QStringList({"161.3", "77.13", "26.5", "60", "204.93", "1.17", "141.27", "-38.8", "-0.27"}));
  EXPECT_EQ(Boxes(f3, 19, 26), QStringList({"302.3", "0.333", "86.33", "15", "836.3", "309.8", "1.34", "2.7"}));
  EXPECT_EQ(Boxes(f3, 27, 34), QStringList({"204.93", "0.497", "103.1", "15", "511.23", "341.5", "0.78", "1.5"}));
  EXPECT_EQ(TextOf(f3, "Text35"), "30");
  EXPECT_EQ(TextOf(f3, "Label27"), "φ");
  EXPECT_EQ(TextOf(f3, "Label41"), "·");

  EXPECT_EQ(ReadFile("w1dt.dat"),
            "4,0.6,2,0.8,1.2,5,1,3.5,0.5,0,0.45,0,2,1,10,18,15,10,24,22,0\r\n30,30,30\r\n");
  const std::string results = ReadFile("w1dt.dat2");
  EXPECT_EQ(results.substr(0, results.find("\r\n")),
            "30,161.3,174.5,26.5,60,302.3,0.26,104.85,46.3,2.26,77.13,204.93,1.17,141.27,-38.8,-0.27,1.34,2.7");
  EXPECT_EQ(shell::ParseDataFile(results).size(), 31u);
  SaveWindowPng(f2, "ketrova-Form2-computed");
  SaveWindowPng(f3, "ketrova-Form3-computed");
}

TEST_F(KetrovaWindows, ReopenedProjectWithCohesionKeepsTheTypedPhi) {
  NewProject("c");
  QWidget* f2 = OpenForm2();
  QStringList wall = kWall;
  wall[10] = "5";  // C
  QWidget* f3 = FillAndCompute(f2, wall, "Form3", "Option1");
  ASSERT_NE(f3, nullptr);
  const QString phid = TextOf(f3, "Text35");
  EXPECT_TRUE(phid.startsWith("40.006")) << phid.toStdString();
  const QString ka = TextOf(f3, "Text20");

  // Close both windows, reopen the project.
  f3->close();
  f2->close();
  Settle();
  Click(form1_, "Option2");
  f2 = OpenForm2();
  ASSERT_NE(f2, nullptr);
  EXPECT_EQ(TextOf(f2, "Text10"), "30");  // the typed φ, not φd
  EXPECT_EQ(TextOf(f2, "Text11"), "5");
  EXPECT_EQ(Boxes(f2, 1, 22), wall);
  Click(f2, "Command2");
  f3 = TopLevel("Form3");
  ASSERT_NE(f3, nullptr);
  // The cohesion is applied once, as before.
  EXPECT_EQ(TextOf(f3, "Text35"), phid);
  EXPECT_EQ(TextOf(f3, "Text20"), ka);
}

TEST_F(KetrovaWindows, OpenResultsWindowFollowsEveryComputation) {
  NewProject("s");
  QWidget* f2 = OpenForm2();
  QWidget* f3 = FillAndCompute(f2, kWall, "Form3", "Option1");
  ASSERT_NE(f3, nullptr);
  EXPECT_EQ(TextOf(f3, "Text2"), "174.5");

  // A second computation with the results window still open refills it.
  Type(f2, "Text14", "4.5");
  Click(f2, "Command2");
  EXPECT_EQ(TopLevel("Form3"), f3);
  EXPECT_EQ(TextOf(f3, "Text2"), "128.9");  // the "above the slope" soil load
  EXPECT_EQ(TextOf(f3, "Text4"), "110");

  // A computation that fails leaves no old numbers on show.
  Type(f2, "Text11", "30");  // cohesion too large for the equivalent angle
  Click(f2, "Command2");
  EXPECT_TRUE(TextOf(f2, "Message").contains("凝聚力")) << TextOf(f2, "Message").toStdString();
  for (int i = 1; i <= 35; ++i) EXPECT_EQ(TextOf(f3, QString("Text%1").arg(i)), "") << i;
  EXPECT_TRUE(TextOf(f3, "Message").contains("凝聚力"));
  // The data are saved whole, in one file that opens again.
  EXPECT_EQ(ReadFile("sdt.dat"),
            "4,0.6,2,0.8,1.2,5,1,3.5,0.5,30,0.45,0,4.5,1,10,18,15,10,24,22,0\r\n,30,30\r\n");
  EXPECT_TRUE(shell::ReadProjectFile("sdt.dat", 23).ok);

  // So does a box that is not a number (nothing is saved then).
  Type(f2, "Text11", "0");
  Click(f2, "Command2");
  EXPECT_EQ(TextOf(f3, "Text2"), "128.9");
  Type(f2, "Text5", "x");
  Click(f2, "Command2");
  EXPECT_EQ(TextOf(f3, "Text2"), "");
  EXPECT_TRUE(TextOf(f2, "Message").contains("后趾宽")) << TextOf(f2, "Message").toStdString();
  EXPECT_EQ(ReadFile("sdt.dat").substr(0, 12), "4,0.6,2,0.8,");
  SaveWindowPng(f3, "ketrova-Form3-no-results");
}

TEST_F(KetrovaWindows, BackButtonsAfterTheDataWindowWasClosed) {
  Type(form1_, "Text1", "b");
  QWidget* f2 = OpenForm2();  // no project option: reads as an existing project
  EXPECT_TRUE(TextOf(f2, "Message").contains("bdt.dat"));  // no file yet
  QWidget* f3 = FillAndCompute(f2, kWall, "Form3");
  ASSERT_NE(f3, nullptr);
  f2->close();
  Settle();
  EXPECT_EQ(TopLevel("Form2"), nullptr);

  // "返回显示基本资料" loads the data window afresh from the saved file.
  Click(f3, "Command3");
  Settle();
  EXPECT_EQ(TopLevel("Form3"), nullptr);
  f2 = TopLevel("Form2");
  ASSERT_NE(f2, nullptr);
  EXPECT_TRUE(f2->isVisible());
  EXPECT_EQ(Boxes(f2, 1, 22), kWall);

  // For a new project it comes back blank.
  Click(f2, "Command2");
  f3 = TopLevel("Form3");
  ASSERT_NE(f3, nullptr);
  f2->close();
  Settle();
  Click(form1_, "Option1");
  Click(f3, "Command3");
  Settle();
  f2 = TopLevel("Form2");
  ASSERT_NE(f2, nullptr);
  EXPECT_EQ(TextOf(f2, "Text1"), " ");

  // "返回程序编制说明" brings the main window forward and closes the results.
  Click(f2, "Command2");  // blank boxes: nothing computed, no results window
  EXPECT_EQ(TopLevel("Form3"), nullptr);
  f3 = FillAndCompute(f2, kWall, "Form3");
  ASSERT_NE(f3, nullptr);
  Click(f3, "Command2");
  Settle();
  EXPECT_EQ(TopLevel("Form3"), nullptr);
  EXPECT_TRUE(form1_->isVisible());
  EXPECT_TRUE(TopLevel("Form2")->isVisible());  // the data window stays as it was
}

TEST_F(KetrovaWindows, WaterStopChoiceShowsWhereverItIsInForce) {
  Click(form1_, "Option1");
  QWidget* f2 = OpenForm2();
  EXPECT_FALSE(Checked(f2, "Option1"));
  EXPECT_FALSE(Checked(f2, "Option2"));
  Fill(f2);
  // No choice: trapezoidal uplift, no front water thrust (Pw = Pw1 = 20).
  Click(f2, "Command2");
  QWidget* f3 = TopLevel("Form3");
  ASSERT_NE(f3, nullptr);
  EXPECT_EQ(TextOf(f3, "Text22"), "20");
  EXPECT_EQ(TextOf(f3, "Text4"), "60");

  Click(f2, "Option2");
  EXPECT_TRUE(Checked(f2, "Option2"));
  EXPECT_FALSE(Checked(f2, "Option1"));
  Type(f2, "Text22", "0.5");
  Click(f2, "Command2");
  EXPECT_EQ(TextOf(f3, "Text22"), "18.75");  // 20 − 10·0.5²/2
  EXPECT_EQ(TextOf(f3, "Text4"), "80");      // uniform head h1 = 2 over B = 4

  // A data window loaded later shows the choice in force.
  f2->close();
  Settle();
  f2 = OpenForm2();
  EXPECT_TRUE(Checked(f2, "Option2"));
  EXPECT_FALSE(Checked(f2, "Option1"));
}

TEST_F(KetrovaWindows, GeometryWarningAndInputsOutsideTheMethod) {
  NewProject("g");
  QWidget* f2 = OpenForm2();
  QStringList wall = kWall;
  wall[0] = "4.05";
  Fill(f2, wall);
  Click(f2, "Option1");
  Click(f2, "Command2");
  EXPECT_TRUE(TextOf(f2, "Message").contains("B2 + B1 + B3")) << TextOf(f2, "Message").toStdString();
  QWidget* f3 = TopLevel("Form3");
  ASSERT_NE(f3, nullptr);
  EXPECT_NE(TextOf(f3, "Text1"), "");
  EXPECT_TRUE(TextOf(f3, "Message").contains("B2 + B1 + B3"));

  wall[0] = "4";
  wall[7] = "0";  // H2 = 0 while B1 ≠ B0
  Fill(f2, wall);
  Click(f2, "Command2");
  EXPECT_TRUE(TextOf(f2, "Message").contains("H2")) << TextOf(f2, "Message").toStdString();
  EXPECT_EQ(TextOf(f3, "Text1"), "");
  EXPECT_EQ(ReadFile("gdt.dat").substr(0, 24), "4,0.6,2,0.8,1.2,5,1,0,0.");
}

TEST_F(KetrovaWindows, DrawingWindowIsSharedAndPrints) {
  Click(form1_, "Option1");
  QWidget* f2 = OpenForm2();
  Click(f2, "Command3");
  QWidget* f7 = TopLevel("Form7");
  ASSERT_NE(f7, nullptr);
  ASSERT_NE(Find<QWidget>(f7, "Image1"), nullptr);
  Click(f2, "Command3");
  EXPECT_EQ(TopLevel("Form7"), f7);
  SaveWindowPng(f7, "ketrova-Form7");
  f7->resize(700, 1000);
  QApplication::processEvents();
  f7->grab().save(QString::fromStdString(std::string(getenv("SUITE_PNG_DIR") ? getenv("SUITE_PNG_DIR") : ".") +
                                         "/ketrova-Form7-large.png"));
  Click(f7, "Command1");
  EXPECT_TRUE(TextOf(f7, "Message").contains("Form7.pdf")) << TextOf(f7, "Message").toStdString();
  EXPECT_GT(ReadFile("Form7.pdf").size(), 1000u);
}

TEST_F(KetrovaWindows, EndButtonClosesEveryWindow) {
  Click(form1_, "Option1");
  QWidget* f2 = OpenForm2();
  QWidget* f3 = FillAndCompute(f2, kWall, "Form3");
  ASSERT_NE(f3, nullptr);
  Click(f3, "Command4");
  Settle();
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

}  // namespace

namespace {

TEST_F(KetrovaWindows, PrintsTheDataAndTheResults) {
  NewProject("p");
  QWidget* f2 = OpenForm2();
  QWidget* f3 = FillAndCompute(f2, kWall, "Form3");
  ASSERT_NE(f3, nullptr);
  Click(f2, "Command1");
  Click(f3, "Command1");
  Click(form1_, "Command4");
  EXPECT_GT(ReadFile("p-Form2.pdf").size(), 1000u);
  EXPECT_GT(ReadFile("p-Form3.pdf").size(), 1000u);
  EXPECT_GT(ReadFile("p-Form1.pdf").size(), 1000u);
  EXPECT_TRUE(TextOf(f3, "Message").contains("p-Form3.pdf"));
}

TEST_F(KetrovaWindows, ProjectNameWithAPathSeparatorSavesNothing) {
  NewProject("../x");
  QWidget* f2 = OpenForm2();
  Fill(f2);
  Click(f2, "Command2");
  EXPECT_TRUE(TextOf(f2, "Message").contains("路径分隔符"));
  EXPECT_EQ(TopLevel("Form3"), nullptr);
  EXPECT_FALSE(FileExists("../xdt.dat"));
}

}  // namespace

namespace {

TEST_F(KetrovaWindows, MainWindowLoadedAgainShowsTheProjectInForce) {
  ExistingProject("m");
  QWidget* f2 = OpenForm2();
  form1_->close();
  Settle();
  QWidget* f3 = FillAndCompute(f2, kWall, "Form3");
  ASSERT_NE(f3, nullptr);
  Click(f3, "Command2");  // "返回程序编制说明" loads the main window afresh
  Settle();
  QWidget* f1 = TopLevel("Form1");
  ASSERT_NE(f1, nullptr);
  EXPECT_EQ(TextOf(f1, "Text1"), "m");
  EXPECT_TRUE(Checked(f1, "Option2"));
  EXPECT_FALSE(Checked(f1, "Option1"));
  EXPECT_EQ(TextOf(f1, "Label37"), "δ");
  EXPECT_TRUE(FileExists("mdt.dat2"));
}

}  // namespace

namespace {

TEST_F(KetrovaWindows, OlderDataFileReopensWithTheAngleItHolds) {
  // A file whose second line holds only φd and the angle used.
  WriteFile("odt.dat", "4,0.6,2,0.8,1.2,5,1,3.5,0.5,0,0.45,0,2,1,10,18,15,10,24,22,0\r\n30,30\r\n");
  ExistingProject("o");
  QWidget* f2 = OpenForm2();
  EXPECT_EQ(TextOf(f2, "Message"), "");
  EXPECT_EQ(Boxes(f2, 1, 22), kWall);
  // The sluice wall's older file: the angle used goes to the φ box (Text5).
  WriteFile("ozhq.dat", "0.4,0.8,1.5,4.5,5,4,2,18,10,1100,130,31000,1.6\r\n38.27572,38.27572\r\n");
  QWidget* f6 = OpenForm6();
  ASSERT_NE(f6, nullptr);
  EXPECT_EQ(TextOf(f6, "Message"), "");
  EXPECT_EQ(Boxes(f6, 1, 14), QStringList({"0.4", "0.8", "1.5", "4.5", "38.27572", "5", "4", "2", "18", "10",
                                           "1100", "130", "31000", "1.6"}));
  // A short file leaves the starting texts and says which file.
  WriteFile("qdt.dat", "4,0.6,2\r\n");
  f2->close();
  Settle();
  Type(form1_, "Text1", "q");
  f2 = OpenForm2();
  EXPECT_EQ(TextOf(f2, "Text1"), " ");
  EXPECT_TRUE(TextOf(f2, "Message").contains("qdt.dat"));
}

TEST_F(KetrovaWindows, ResultsFileThatCannotBeWrittenShowsNoResults) {
  NewProject("f");
  QWidget* f2 = OpenForm2();
  Fill(f2);
  ASSERT_TRUE(QDir().mkdir("fdt.dat2"));  // a folder where the results file should go
  Click(f2, "Command2");
  EXPECT_TRUE(TextOf(f2, "Message").contains("fdt.dat2")) << TextOf(f2, "Message").toStdString();
  EXPECT_EQ(TopLevel("Form3"), nullptr);
  EXPECT_TRUE(FileExists("fdt.dat"));  // the data are saved all the same
}

}  // namespace

// ---------------------------------------------------------------- semi-gravity wall

TEST_F(KetrovaWindows, SemiGravityWallFromDataToResults) {
  NewProject("sg");
  QWidget* f4 = OpenForm4();
  ASSERT_NE(f4, nullptr);
  // Only the gravity-wall data window has an empty title bar.
  EXPECT_EQ(f4->windowTitle(), "Form4");
  EXPECT_EQ(TextOf(f4, "Label1"), "半重力式挡土墙基本资料");
  EXPECT_EQ(TextOf(f4, "Label28"), "φ");
  EXPECT_EQ(TextOf(f4, "Label84"), "γ");
  EXPECT_EQ(TextOf(f4, "Label82"), "γ");
  EXPECT_EQ(TextOf(f4, "Text24"), " ");
  SaveWindowPng(f4, "ketrova-Form4-new");
  Fill(f4, kSemiWall);
  Click(f4, "Option1");
  Click(f4, "Command2");
  EXPECT_EQ(TextOf(f4, "Message"), "");
  QWidget* f5 = TopLevel("Form5");
  ASSERT_NE(f5, nullptr);
  EXPECT_EQ(f5->windowTitle(), "Form5");
  // The reference script's "step 2" wall, rounded as the results file keeps it.
  EXPECT_EQ(Boxes(f5, 1, 9),
            QStringList({"213.72", "221.15", "47.65", "83.25", "399.27", "0.42", "138.11", "39.35", "3.51"}));
  EXPECT_EQ(Boxes(f5, 10, 17), QStringList({"399.27", "0.333", "116", "42.55", "1266.8", "535.1", "1.01", "2.37"}));
  EXPECT_EQ(TextOf(f5, "Text35"), "30");
  EXPECT_EQ(Boxes(f5, 18, 22), QStringList({"15.41", "40.8", "0.9", "68.83", "24.77"}));
  EXPECT_EQ(Boxes(f5, 23, 27), QStringList({"96.86", "131.1", "1.5", "170.9", "9.98"}));
  EXPECT_EQ(Boxes(f5, 28, 32), QStringList({"91.34", "0", "2", "137.01", "12.44"}));
  EXPECT_EQ(Boxes(f5, 33, 34), QStringList({"62.59", "0"}));
  EXPECT_EQ(Boxes(f5, 36, 38), QStringList({"0.9", "463.6", "3.68"}));
  EXPECT_EQ(TextOf(f5, "Label35"), "φ");
  EXPECT_EQ(TextOf(f5, "Label65"), "·");

  EXPECT_EQ(ReadFile("sgBdt.dat"),
            "4.5,0.5,0.9,1.5,2.2,0.6,0.4,1.3,6,2,2,1.5,0.5,0.9,0,0.4,10,3,0.7,0,18,1100,10\r\n30,30,30\r\n");
  EXPECT_EQ(shell::ParseDataFile(ReadFile("sgBdt.dat2")).size(), 51u);
  SaveWindowPng(f4, "ketrova-Form4-computed");
  SaveWindowPng(f5, "ketrova-Form5-computed");
}

TEST_F(KetrovaWindows, SemiGravityResultsFollowTheDataAndTheProjectReopens) {
  NewProject("sr");
  QWidget* f4 = OpenForm4();
  QStringList wall = kSemiWall;
  wall[10] = "5";  // C
  QWidget* f5 = FillAndCompute(f4, wall, "Form5", "Option1");
  ASSERT_NE(f5, nullptr);
  const QString phid = TextOf(f5, "Text35");
  EXPECT_TRUE(phid.startsWith("38.27")) << phid.toStdString();

  // A second computation refills the open results window.
  Type(f4, "Text11", "0");
  Click(f4, "Command2");
  EXPECT_EQ(TopLevel("Form5"), f5);
  EXPECT_EQ(TextOf(f5, "Text35"), "30");
  // A failed one leaves nothing on show; the data are still saved whole.
  Type(f4, "Text11", "40");
  Click(f4, "Command2");
  EXPECT_TRUE(TextOf(f4, "Message").contains("凝聚力")) << TextOf(f4, "Message").toStdString();
  for (int i = 1; i <= 38; ++i) EXPECT_EQ(TextOf(f5, QString("Text%1").arg(i)), "") << i;
  EXPECT_TRUE(shell::ReadProjectFile("srBdt.dat", 25).ok);
  EXPECT_NE(ReadFile("srBdt.dat").find("\r\n,30,30\r\n"), std::string::npos);

  // Geometry that does not add up is computed, with a warning.
  Type(f4, "Text11", "5");
  Type(f4, "Text1", "4.6");
  Click(f4, "Command2");
  EXPECT_TRUE(TextOf(f4, "Message").contains("B4 + B5 + B3 + B6")) << TextOf(f4, "Message").toStdString();
  EXPECT_NE(TextOf(f5, "Text1"), "");
  Type(f4, "Text1", "4.5");
  Click(f4, "Command2");

  // Reopened with C > 0: the typed φ comes back, the cohesion applies once.
  f5->close();
  f4->close();
  Settle();
  Click(form1_, "Option2");
  f4 = OpenForm4();
  ASSERT_NE(f4, nullptr);
  EXPECT_EQ(Boxes(f4, 1, 24), wall);
  Click(f4, "Command2");
  f5 = TopLevel("Form5");
  ASSERT_NE(f5, nullptr);
  EXPECT_EQ(TextOf(f5, "Text35"), phid);
}

TEST_F(KetrovaWindows, SemiGravityBackButtonsAndTheSharedChoice) {
  NewProject("sb");
  QWidget* f2 = OpenForm2();
  QWidget* f4 = OpenForm4();
  ASSERT_NE(f4, nullptr);
  // A choice on one data window shows on the other.
  Click(f4, "Option2");
  EXPECT_TRUE(Checked(f2, "Option2"));
  Click(f2, "Option1");
  EXPECT_TRUE(Checked(f4, "Option1"));
  EXPECT_FALSE(Checked(f4, "Option2"));
  Click(f4, "Option2");
  QWidget* f5 = FillAndCompute(f4, kSemiWall, "Form5");
  ASSERT_NE(f5, nullptr);
  EXPECT_EQ(TextOf(f5, "Text4"), "135");  // uniform head 3 over 4.5
  // The drawing window is the one Form2 opens too.
  Click(f2, "Command3");
  QWidget* f7 = TopLevel("Form7");
  Click(f4, "Command3");
  EXPECT_EQ(TopLevel("Form7"), f7);

  // "返回显示基本资料" after the data window was closed loads it from the file.
  f4->close();
  Settle();
  Click(form1_, "Option2");
  Click(f5, "Command3");
  Settle();
  EXPECT_EQ(TopLevel("Form5"), nullptr);
  f4 = TopLevel("Form4");
  ASSERT_NE(f4, nullptr);
  EXPECT_EQ(Boxes(f4, 1, 24), kSemiWall);
  Click(f4, "Command2");
  f5 = TopLevel("Form5");
  Click(f5, "Command2");
  Settle();
  EXPECT_EQ(TopLevel("Form5"), nullptr);
  EXPECT_TRUE(form1_->isVisible());
  Click(f4, "Command2");
  Click(TopLevel("Form5"), "Command4");
  Settle();
  EXPECT_EQ(TopLevel("Form4"), nullptr);
  EXPECT_EQ(TopLevel("Form1"), nullptr);
}

// ---------------------------------------------------------------- sluice wall

// The sluice wall of the engine tests with the water table on the slope:
// B0, B1, H1, H2, φ, C, h1, h2, γ1, γ2, Rw, Rf, Rg, K.
const QStringList kSluice = {"0.4", "0.8", "1.5", "4.5", "30", "0", "4", "2", "18", "10", "1100", "130", "31000", "1.6"};

TEST_F(KetrovaWindows, SluiceWallForcesSteelAndCrackCheck) {
  NewProject("z");
  QWidget* f6 = OpenForm6();
  ASSERT_NE(f6, nullptr);
  EXPECT_EQ(f6->windowTitle(), "Form6");
  EXPECT_EQ(TextOf(f6, "Label1"), "闸墙基本资料表");
  EXPECT_EQ(TextOf(f6, "Label39"), "φ");
  EXPECT_EQ(TextOf(f6, "Label57"), "σ");
  EXPECT_EQ(TextOf(f6, "Label56"), "·");
  EXPECT_EQ(TextOf(f6, "Text25"), " ");
  SaveWindowPng(f6, "ketrova-Form6-new");
  Fill(f6, kSluice);
  Click(f6, "Command1");
  EXPECT_EQ(TextOf(f6, "Message"), "");
  // The reference script's "slope" case: forces rounded to 2 decimals, steel
  // unrounded.
  EXPECT_EQ(TextOf(f6, "Text15"), "28.57");
  EXPECT_EQ(TextOf(f6, "Text16"), "36.69");
  EXPECT_EQ(TextOf(f6, "Text17"), "0.53333336");
  EXPECT_TRUE(TextOf(f6, "Text18").startsWith("4.63333")) << TextOf(f6, "Text18").toStdString();
  EXPECT_EQ(TextOf(f6, "Text19"), "0");
  EXPECT_EQ(TextOf(f6, "Text20"), "295.98");
  EXPECT_EQ(TextOf(f6, "Text21"), "107.62");
  EXPECT_EQ(TextOf(f6, "Text22"), "0.8");
  EXPECT_TRUE(TextOf(f6, "Text23").startsWith("20.36875")) << TextOf(f6, "Text23").toStdString();
  EXPECT_EQ(TextOf(f6, "Text39"), "30");
  EXPECT_EQ(ReadFile("zzhq.dat"), "0.4,0.8,1.5,4.5,0,4,2,18,10,1100,130,31000,1.6\r\n30,30,30\r\n");
  EXPECT_EQ(ReadFile("zzhq.dat2").substr(0, 11), "28.57,36.69");
  EXPECT_EQ(ReadFile("zhq.dat3").substr(0, 2), ",,");

  // Bars: 5 Φ16 at half height, 5 Φ20 + 2 Φ16 at the bottom.
  const QStringList bars = {"1.6", "5", "0", "0", "2", "5", "1.6", "2"};
  for (int i = 0; i < 4; ++i) Type(f6, QString("Text%1").arg(25 + i), bars[i]);
  for (int i = 0; i < 4; ++i) Type(f6, QString("Text%1").arg(32 + i), bars[4 + i]);
  Click(f6, "Command2");
  EXPECT_EQ(TextOf(f6, "Message"), "");
  EXPECT_EQ(Boxes(f6, 29, 31), QStringList({"3.86", "0", "0.52"}));
  EXPECT_EQ(Boxes(f6, 36, 38), QStringList({"0.82", "0.0083", "2.46"}));
  SaveWindowPng(f6, "ketrova-Form6-computed");

  // A changed box without a new forces computation: the transfer file holds
  // the sections of other data, so no numbers.
  Type(f6, "Text7", "5");
  Click(f6, "Command2");
  EXPECT_TRUE(TextOf(f6, "Message").contains("zhq.dat3")) << TextOf(f6, "Message").toStdString();
  EXPECT_EQ(Boxes(f6, 29, 31), QStringList({"", "", ""}));
  // Computing the forces again clears the check; it then runs on the new
  // sections (the reference script's "straight" case).
  Click(f6, "Command1");
  EXPECT_EQ(TextOf(f6, "Text15"), "37.08");
  Click(f6, "Command2");
  EXPECT_EQ(Boxes(f6, 29, 31), QStringList({"2.89", "0", "0.7"}));
  EXPECT_EQ(Boxes(f6, 36, 38), QStringList({"0.66", "0.0098", "3.05"}));

  // A failed computation leaves no results on show; the files stay whole.
  Type(f6, "Text6", "40");  // cohesion too large
  Click(f6, "Command1");
  EXPECT_TRUE(TextOf(f6, "Message").contains("凝聚力")) << TextOf(f6, "Message").toStdString();
  EXPECT_EQ(TextOf(f6, "Text15"), "");
  EXPECT_EQ(TextOf(f6, "Text36"), "");
  EXPECT_EQ(ReadFile("zzhq.dat"), "0.4,0.8,1.5,4.5,40,5,2,18,10,1100,130,31000,1.6\r\n,30,30\r\n");
  Click(f6, "Command2");  // the transfer file is of the earlier data
  EXPECT_EQ(TextOf(f6, "Text29"), "");
  EXPECT_TRUE(TextOf(f6, "Message").contains("zhq.dat3"));
}

// The steel areas are doubles shown in full: their 15 significant digits as
// a plain decimal, while the files keep the digits that read back. The
// texts are worked apart from the code (reference script, K = 1.6 as a
// single, printed with %.15g; the minimum steel 0.1·h0 by hand).
TEST_F(KetrovaWindows, SluiceWallShowsTheSteelToFifteenDigits) {
  NewProject("zd");
  QWidget* f6 = OpenForm6();
  ASSERT_NE(f6, nullptr);

  // t_m = 0.6 + 0.2/4·(4 − 3)/2 = 0.625: h0 = 55.5, and the half-height
  // steel is the minimum 0.1·55.5, the double 5.550000000000001.
  Fill(f6, {"0.6", "0.8", "3", "4", "30", "0", "2", "2", "18", "10", "1100", "130", "31000", "1.6"});
  Click(f6, "Command1");
  EXPECT_EQ(TextOf(f6, "Message"), "");
  EXPECT_EQ(TextOf(f6, "Text17"), "0.625");
  EXPECT_EQ(TextOf(f6, "Text18"), "5.55");
  EXPECT_EQ(TextOf(f6, "Text19"), "0");
  EXPECT_EQ(TextOf(f6, "Text23"), "24.4099319375389");
  EXPECT_EQ(FileField(ReadFile("zdzhq.dat2"), 3), "5.550000000000001");
  EXPECT_EQ(FileField(ReadFile("zhq.dat3"), 2), "5.550000000000001");
  SaveWindowPng(f6, "ketrova-Form6-fifteen-digits");

  // The stepped wall of the engine test, small eccentricity at half height: no compression
  // steel (the formula gives −164.61), and the crack check on that section
  // gives Kf −154.9 and −0.02 MPa (worked by hand; see the engine test).
  // At the bottom h = 100·1.2 as a single is 120.0000076, so the minimum
  // steel is 11.300000762939455.
  Fill(f6, {"1", "1.2", "2", "1", "30", "0", "0", "0", "18", "10", "1400", "160", "34000", "1.6"});
  Click(f6, "Command1");
  EXPECT_EQ(TextOf(f6, "Message"), "");
  EXPECT_EQ(Boxes(f6, 15, 19), QStringList({"3.37", "36", "1", "9.3", "0"}));
  EXPECT_EQ(Boxes(f6, 20, 24), QStringList({"28.52", "83.4", "1.2", "11.3000007629395", "0"}));
  EXPECT_EQ(FileField(ReadFile("zhq.dat3"), 6), "0");
  EXPECT_EQ(FileField(ReadFile("zdzhq.dat2"), 4), "0");
  TypeAll(f6, Numbered("Text", 25, 28), {"1.2", "9", "0", "0"});
  TypeAll(f6, Numbered("Text", 32, 35), {"1.2", "9", "0", "0"});
  Click(f6, "Command2");
  EXPECT_EQ(TextOf(f6, "Message"), "");
  EXPECT_EQ(Boxes(f6, 29, 31), QStringList({"-154.9", "0", "-0.02"}));
  EXPECT_EQ(Boxes(f6, 36, 38), QStringList({"53.35", "0", "0.05"}));
  SaveWindowPng(f6, "ketrova-Form6-no-negative-steel");

  // Water typed at the top, h1 = H1 + H2 = 1.2 + 4.7: computed with S = 0.
  Fill(f6, {"0.4", "0.8", "1.2", "4.7", "30", "0", "5.9", "2", "18", "10", "1100", "130", "31000", "1.6"});
  Click(f6, "Command1");
  EXPECT_EQ(TextOf(f6, "Message"), "");
  EXPECT_EQ(Boxes(f6, 20, 24), QStringList({"457.78", "107.6", "0.8", "33.0222487814149", "0"}));

  // A millimetre above the top of a 16.21 m wall, h1 = 7.49 + 8.72 + 0.001:
  // the top as well (the forces of water there, by the reference script).
  Fill(f6, {"0.4", "0.8", "7.49", "8.72", "30", "0", "16.211", "2", "18", "10", "1100", "130", "31000", "1.6"});
  Click(f6, "Command1");
  EXPECT_EQ(TextOf(f6, "Message"), "");
  EXPECT_EQ(Boxes(f6, 20, 22), QStringList({"9469.6", "292.27", "0.8"}));
  SaveWindowPng(f6, "ketrova-Form6-tall-wall");
}

// A 30 cm wall bottom that needs compression steel: 0.55·h0 = 12.65 cm is
// shallower than 2a′, so its tension steel comes from moments about As′
// (61.03 cm², not the 58.39 of the zone alone). The window shows it, keeps
// it in both files, and the crack check of 10 × 2.8 cm bars works on it:
// δmax 0.0023 cm and 7.78 MPa (0.0026 and 7.85 on 58.39). Reference script,
// "thin30"; the half height (no compression steel) as before.
TEST_F(KetrovaWindows, SluiceWallThinBottomTakesTheSteelByMomentsAboutAsPrime) {
  NewProject("zt");
  QWidget* f6 = OpenForm6();
  ASSERT_NE(f6, nullptr);
  Fill(f6, {"0.25", "0.3", "2", "3", "32", "0", "3", "0", "18", "10", "1100", "130", "24000", "1.6"});
  Click(f6, "Command1");
  EXPECT_EQ(TextOf(f6, "Message"), "");
  EXPECT_EQ(Boxes(f6, 20, 24), QStringList({"149.28", "35.1", "0.3", "61.0299934946008", "2.75540736864081"}));
  EXPECT_EQ(TextOf(f6, "Text18"), "7.69545170094603");
  EXPECT_NEAR(std::stod(FileField(ReadFile("ztzhq.dat2"), 8)), 61.0299934946008, 1e-12);
  EXPECT_NEAR(std::stod(FileField(ReadFile("zhq.dat3"), 3)), 61.0299934946008, 1e-12);
  TypeAll(f6, Numbered("Text", 25, 28), {"1.2", "8", "0", "0"});
  TypeAll(f6, Numbered("Text", 32, 35), {"2.8", "10", "0", "0"});
  Click(f6, "Command2");
  EXPECT_EQ(TextOf(f6, "Message"), "");
  EXPECT_EQ(Boxes(f6, 29, 31), QStringList({"1.66", "0", "1.21"}));
  EXPECT_EQ(Boxes(f6, 36, 38), QStringList({"0.26", "0.0023", "7.78"}));
  SaveWindowPng(f6, "ketrova-Form6-thin-bottom");
}

TEST_F(KetrovaWindows, SluiceCrackCheckWithoutASectionFile) {
  Click(form1_, "Option1");
  QWidget* f6 = OpenForm6();
  Fill(f6, kSluice);
  for (int i = 25; i <= 28; ++i) Type(f6, QString("Text%1").arg(i), "1");
  for (int i = 32; i <= 35; ++i) Type(f6, QString("Text%1").arg(i), "1");
  Click(f6, "Command2");
  EXPECT_TRUE(TextOf(f6, "Message").contains("未找到")) << TextOf(f6, "Message").toStdString();
  EXPECT_EQ(TextOf(f6, "Text29"), "");
  WriteFile("zhq.dat3", ",,1,2,3\r\n");  // short
  Click(f6, "Command2");
  EXPECT_TRUE(TextOf(f6, "Message").contains("不完整")) << TextOf(f6, "Message").toStdString();
  EXPECT_EQ(TextOf(f6, "Text29"), "");
  // A bar box that is not a number.
  Click(f6, "Command1");
  Type(f6, "Text33", "x");
  Click(f6, "Command2");
  EXPECT_TRUE(TextOf(f6, "Message").contains("墙底截面")) << TextOf(f6, "Message").toStdString();
}

TEST_F(KetrovaWindows, SluiceWallReopensWithTheTypedPhi) {
  NewProject("zc");
  QWidget* f6 = OpenForm6();
  QStringList wall = kSluice;
  wall[5] = "5";  // C
  Fill(f6, wall);
  Click(f6, "Command1");
  const QString phid = TextOf(f6, "Text39");
  EXPECT_TRUE(phid.startsWith("38.27")) << phid.toStdString();  // H = 6 as for the semi-gravity wall
  Type(f6, "Text25", "1.6");
  // The back button unloads the window: an existing project comes back from
  // its file with the typed φ, the bar boxes blank.
  Click(form1_, "Option2");
  Click(f6, "Command3");
  Settle();
  EXPECT_EQ(TopLevel("Form6"), nullptr);
  f6 = OpenForm6();
  ASSERT_NE(f6, nullptr);
  EXPECT_EQ(Boxes(f6, 1, 14), wall);
  EXPECT_EQ(TextOf(f6, "Text25"), " ");
  Click(f6, "Command1");
  EXPECT_EQ(TextOf(f6, "Text39"), phid);
  Click(f6, "Command4");
  Settle();
  EXPECT_EQ(TopLevel("Form1"), nullptr);
}


TEST_F(KetrovaWindows, PrintsTheFurtherWalls) {
  NewProject("q");
  QWidget* f4 = OpenForm4();
  QWidget* f5 = FillAndCompute(f4, kSemiWall, "Form5");
  ASSERT_NE(f5, nullptr);
  Click(f4, "Command1");
  Click(f5, "Command1");
  QWidget* f6 = OpenForm6();
  Fill(f6, kSluice);
  Click(f6, "Command1");
  Click(f6, "Command5");
  EXPECT_GT(ReadFile("q-Form4.pdf").size(), 1000u);
  EXPECT_GT(ReadFile("q-Form5.pdf").size(), 1000u);
  EXPECT_GT(ReadFile("q-Form6.pdf").size(), 1000u);
  EXPECT_TRUE(TextOf(f6, "Message").contains("q-Form6.pdf"));
}

// The results window shows the last computation of the project's file: an
// edit in the data window leaves it, but takes the data window's own note of
// that computation (its geometry warning) away.
TEST_F(KetrovaWindows, GravityDataEditKeepsTheFileResultsAndTakesTheWarning) {
  NewProject("e");
  QWidget* f2 = OpenForm2();
  QStringList wall = kWall;
  wall[0] = "4.05";  // B ≠ B2 + B1 + B3: a warning
  Fill(f2, wall);
  Click(f2, "Option1");
  Click(f2, "Command2");
  ASSERT_TRUE(TextOf(f2, "Message").contains("B2 + B1 + B3"));
  QWidget* f3 = TopLevel("Form3");
  ASSERT_NE(f3, nullptr);
  const QStringList shown = Boxes(f3, 1, 35);
  ASSERT_NE(shown[0], "");

  Type(f2, "Text1", "4");
  EXPECT_EQ(TextOf(f2, "Message"), shell::Form::DataChangedMessage());
  EXPECT_EQ(Boxes(f3, 1, 35), shown);
  EXPECT_TRUE(TextOf(f3, "Message").contains("B2 + B1 + B3"));
  // With no note on show, an edit says nothing.
  Type(f2, "Text2", "0.6");
  EXPECT_EQ(TextOf(f2, "Message"), shell::Form::DataChangedMessage());
  Click(f2, "Command2");
  EXPECT_EQ(TextOf(f2, "Message"), "");
  Type(f2, "Text2", "0.6");
  EXPECT_EQ(TextOf(f2, "Message"), "");
}

// Results computed with one water-stop choice are not left on show once the
// other is in force, whichever window it is clicked in; a click of the choice
// already in force keeps them.
TEST_F(KetrovaWindows, WaterStopChangeAfterTheComputeClearsTheResultsWindows) {
  NewProject("ws");
  QWidget* f2 = OpenForm2();
  QWidget* f3 = FillAndCompute(f2, kWall, "Form3", "Option1");
  ASSERT_NE(f3, nullptr);
  ASSERT_EQ(TextOf(f3, "Text22"), "15");

  Click(f2, "Option1");  // the choice in force
  EXPECT_EQ(TextOf(f3, "Text22"), "15");
  EXPECT_EQ(TextOf(f3, "Message"), "");

  QWidget* f4 = OpenForm4();
  ASSERT_NE(f4, nullptr);
  Fill(f4, kSemiWall);
  Click(f4, "Command2");  // computed with no water stop, the choice in force
  QWidget* f5 = TopLevel("Form5");
  ASSERT_NE(f5, nullptr);
  ASSERT_NE(TextOf(f5, "Text1"), "");

  Click(f4, "Option2");  // the semi-gravity window's button: both results go
  EXPECT_EQ(Boxes(f3, 1, 35), QStringList(35, ""));
  EXPECT_EQ(TextOf(f3, "Message"), ketrova::WaterStopChangedMessage);
  EXPECT_EQ(TextOf(f5, "Text1"), "");
  EXPECT_EQ(TextOf(f5, "Text38"), "");
  EXPECT_EQ(TextOf(f5, "Message"), ketrova::WaterStopChangedMessage);
  SaveWindowPng(f3, "ketrova-Form3-water-stop-changed");
  // The files on disk stay as the computations wrote them.
  EXPECT_EQ(shell::ParseDataFile(ReadFile("wsdt.dat2")).size(), 31u);

  // Computing again with the choice now in force fills the window again;
  // going back to the first choice clears it.
  Click(f2, "Command2");
  EXPECT_EQ(TextOf(f3, "Text4"), "80");  // uniform uplift, head h1 = 2 over B = 4
  EXPECT_EQ(TextOf(f3, "Message"), "");
  Click(f2, "Option1");
  EXPECT_EQ(TextOf(f3, "Text4"), "");
  EXPECT_EQ(TextOf(f3, "Message"), ketrova::WaterStopChangedMessage);
}

// Form6: the forces, the steel and the crack check go with an edit of the
// data; the crack check alone with an edit of its bars.
TEST_F(KetrovaWindows, SluiceEditsClearTheResultsOfOtherData) {
  NewProject("ze");
  QWidget* f6 = OpenForm6();
  ASSERT_NE(f6, nullptr);
  Fill(f6, kSluice);
  Click(f6, "Command1");
  ASSERT_EQ(TextOf(f6, "Text15"), "28.57");
  TypeAll(f6, Numbered("Text", 25, 28), {"1.6", "5", "0", "0"});
  TypeAll(f6, Numbered("Text", 32, 35), {"2", "5", "1.6", "2"});
  Click(f6, "Command2");
  ASSERT_EQ(Boxes(f6, 29, 31), QStringList({"3.86", "0", "0.52"}));

  Type(f6, "Text33", "6");
  EXPECT_EQ(TextOf(f6, "Message"), "受拉钢筋已改变，原抗裂计算成果已清除，请重新点“显示抗裂计算成果”。");
  EXPECT_EQ(Boxes(f6, 29, 31), QStringList({"", "", ""}));
  EXPECT_EQ(Boxes(f6, 36, 38), QStringList({"", "", ""}));
  EXPECT_EQ(TextOf(f6, "Text15"), "28.57");  // the forces are of the data on show
  Click(f6, "Command2");
  EXPECT_EQ(TextOf(f6, "Message"), "");
  EXPECT_NE(TextOf(f6, "Text36"), "");

  Type(f6, "Text7", "5");
  EXPECT_EQ(TextOf(f6, "Message"), "基本资料已改变，原计算成果已清除，请重新点“显示内力及钢筋计算成果”。");
  EXPECT_EQ(Boxes(f6, 15, 24), QStringList(10, ""));
  EXPECT_EQ(TextOf(f6, "Text39"), "");
  EXPECT_EQ(Boxes(f6, 29, 31), QStringList({"", "", ""}));
  EXPECT_EQ(Boxes(f6, 36, 38), QStringList({"", "", ""}));
  EXPECT_EQ(TextOf(f6, "Text33"), "6");  // the bars are data, kept
  SaveWindowPng(f6, "ketrova-Form6-data-changed");
  // With nothing on show an edit says nothing.
  Click(f6, "Command2");  // the transfer file is of the earlier data
  Type(f6, "Text8", "2");
  EXPECT_TRUE(TextOf(f6, "Message").contains("zhq.dat3")) << TextOf(f6, "Message").toStdString();
}

// The semi-gravity windows as the gravity ones: an edit of the data takes
// the data window's warning of the last computation; the results window keeps
// the results of the project's file; a failed computation then blanks them.
TEST_F(KetrovaWindows, SemiGravityDataEditKeepsTheFileResultsAndTakesTheWarning) {
  NewProject("se");
  QWidget* f4 = OpenForm4();
  ASSERT_NE(f4, nullptr);
  QStringList wall = kSemiWall;
  wall[0] = "4.55";  // B ≠ B4 + B5 + B3 + B6
  Fill(f4, wall);
  Click(f4, "Option1");
  Click(f4, "Command2");
  ASSERT_TRUE(TextOf(f4, "Message").contains("B4 + B5 + B3 + B6")) << TextOf(f4, "Message").toStdString();
  QWidget* f5 = TopLevel("Form5");
  ASSERT_NE(f5, nullptr);
  const QStringList shown = Boxes(f5, 1, 38);
  ASSERT_NE(shown[0], "");

  Type(f4, "Text1", "4.5");
  EXPECT_EQ(TextOf(f4, "Message"), shell::Form::DataChangedMessage());
  EXPECT_EQ(Boxes(f5, 1, 38), shown);

  Type(f4, "Text2", "x");
  Click(f4, "Command2");
  EXPECT_EQ(Boxes(f5, 1, 38), QStringList(38, ""));
  EXPECT_TRUE(TextOf(f5, "Message").contains("没有与当前基本资料相符的计算成果")) << TextOf(f5, "Message").toStdString();
}
