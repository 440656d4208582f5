#include "window/WindowCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "command/CalculateAndReport.h"
#include "form/WindowDescription.h"
#include "platform/numeric/FloatingPointFault.h"
#include "tests/FileBytes.h"
#include "tests/ScratchDirectory.h"
#include "window/ApplicationTitle.h"
#include "window/ErrorBox.h"
#include "window/WindowLanguage.h"

namespace sepic {
namespace {

// Lower case for ASCII letters only, and what it was asked to lower.
std::vector<std::string> lowered;
std::string AsciiLowerCase(const std::string& text) {
  lowered.push_back(text);
  std::string out = text;
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

TEST(WindowCommandTest, TitleKeepsTheFirstCharacterAndLowersTheRestOfTheStem) {
  struct Case {
    const char* fileName;
    const char* title;
  };
  const Case cases[] = {
      {"DESIGN.EXE", "Design"},
      {"Design.Tool.exe", "Design"},
      {"calc.tool.exe", "calc"},
      {"x.exe", "x"},
      {"sepic", "sepic"},
      {"SEPIC-Cli", "Sepic-cli"},
      {".hidden", ""},
      {"", ""},
      {"\xD0\x96"
       "AB.EXE",
       "\xD0\x96"
       "ab"},
      {"\xF0\x9D\x90\x80"
       "BC.bin",
       "\xF0\x9D\x90\x80"
       "bc"},
      {"\xD0\x96.exe", "\xD0\x96"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileName);
    EXPECT_EQ(DeriveApplicationTitle(c.fileName, &AsciiLowerCase), c.title);
  }
  lowered.clear();
  DeriveApplicationTitle(
      "\xD0\x96"
      "AB.EXE",
      &AsciiLowerCase);
  EXPECT_EQ(lowered, std::vector<std::string>{"AB"}) << "the mapping sees whole characters after the first";
}

struct RecordingBoxes final : MessageBoxes {
  struct Box {
    bool error;
    std::string title;
    std::string text;
    bool operator==(const Box&) const = default;
  };
  void ShowError(const std::string& title, const std::string& text) override {
    boxes.push_back({true, title, text});
  }
  void ShowNotice(const std::string& title, const std::string& text) override {
    boxes.push_back({false, title, text});
  }
  std::vector<Box> boxes;
};

// The window's words for a design without solution, once for each source voltage.
constexpr char kMaximumSourceInfeasible[] =
    "Потери не оставляют схеме решения при напряжении источника Vin_max: KPD_max вне допустимых "
    "пределов. Уменьшите сопротивления RL1, RL2, Rsw, Rcp, падение Vd или ток Iout либо повысьте Vin_max.";
constexpr char kMinimumSourceInfeasible[] =
    "Потери не оставляют схеме решения при напряжении источника Vin_min: Al_min вне допустимых "
    "пределов. Уменьшите сопротивления RL1, RL2, Rsw, Rcp, падение Vd или ток Iout либо повысьте Vin_min.";

TEST(WindowCommandTest, GuardShowsTheErrorBoxTextOfWhatIsThrown) {
  RecordingBoxes boxes;
  const Language russian = Language::Russian;
  EXPECT_FALSE(
      RunGuarded(boxes, "T", russian, [] { throw FloatingPointFault(FaultKind::ZeroDivide, "Ai_min"); }));
  EXPECT_FALSE(
      RunGuarded(boxes, "T", russian, [] { throw FloatingPointFault(FaultKind::Infeasible, "KPD_max"); }));
  EXPECT_FALSE(RunGuarded(boxes, "T", Language::Russian, [] { throw std::runtime_error("Нет файла"); }));
  EXPECT_FALSE(RunGuarded(boxes, "T", Language::Russian, [] { throw std::runtime_error("Stop!"); }));
  EXPECT_FALSE(RunGuarded(boxes, "T", Language::Russian, [] { throw 42; }));
  EXPECT_TRUE(RunGuarded(boxes, "T", Language::Russian, [] {}));
  const std::vector<RecordingBoxes::Box> expected{{true, "T", "Floating point division by zero."},
                                                  {true, "T", kMaximumSourceInfeasible},
                                                  {true, "T", "Нет файла."},
                                                  {true, "T", "Stop!"},
                                                  {true, "T", ""}};
  EXPECT_EQ(boxes.boxes, expected);
}

class PressOkTest : public testing::Test {
 protected:
  PressOkTest() {
    services_.messageBoxes = &boxes_;
    services_.executableDirectory = scratch_.WithSeparator();
    services_.documentsDirectory = [] { return FolderLookup{{}, "no documents folder"}; };
    services_.launchProgram = [this](const std::vector<std::string>& argv, const std::string& directory) {
      launches_.push_back(argv.back() + " in " + directory);
    };
    services_.decimalSeparator = [] { return u'.'; };
  }

  std::string Report() const { return scratch_.WithSeparator() + "sepic.txt"; }

  ScratchDirectory scratch_;
  RecordingBoxes boxes_;
  std::vector<std::string> launches_;
  WindowServices services_;
};

TEST_F(PressOkTest, WritesTheReportBesideTheProgramThenTellsAndOpensIt) {
  PressOk(DefaultFieldTexts(), services_, "sepic");
  EXPECT_EQ(ReadBytes(Report()), ReadBytes(SEPIC_TEST_DATA_DIR "/default-report.txt"));
  EXPECT_EQ(boxes_.boxes,
            (std::vector<RecordingBoxes::Box>{{false, "sepic", "Сформирован файл " + Report()}}));
  EXPECT_EQ(launches_, std::vector<std::string>{Report() + " in " + scratch_.WithSeparator()});
}

TEST_F(PressOkTest, WithNowhereToWriteTheNoticeNamesTheReportAlone) {
  services_.executableDirectory.clear();
  PressOk(DefaultFieldTexts(), services_, "sepic");
  EXPECT_EQ(boxes_.boxes,
            (std::vector<RecordingBoxes::Box>{{false, "sepic", "Ошибка открытия файла sepic.txt"}}));
  EXPECT_TRUE(launches_.empty());
}

// The default texts with Vin_min = 0, which divides by zero.
FieldTexts ZeroMinimumSourceVoltage() {
  FieldTexts texts = DefaultFieldTexts();
  texts.front().assign(1, '0');
  return texts;
}

TEST_F(PressOkTest, AFaultComesFirstAndEndsTheCommandInTheErrorBox) {
  const FieldTexts texts = ZeroMinimumSourceVoltage();
  for (const bool somewhere : {true, false}) {
    SCOPED_TRACE(somewhere ? "beside the program" : "nowhere to write");
    boxes_.boxes.clear();
    if (!somewhere) services_.executableDirectory.clear();
    PressOk(texts, services_, "sepic");
    EXPECT_EQ(boxes_.boxes,
              (std::vector<RecordingBoxes::Box>{{true, "sepic", "Floating point division by zero."}}));
    EXPECT_TRUE(launches_.empty());
    EXPECT_FALSE(std::filesystem::exists(Report()));
  }
}

// Losses that leave no solution: the window's own words, no report, the earlier one kept.
TEST_F(PressOkTest, AnInfeasibleDesignEndsInTheErrorBoxAndKeepsTheEarlierReport) {
  FieldTexts texts = DefaultFieldTexts();
  texts[3] = "-5";  // Vout: the duty leaves 0-1 at Vin_min
  WriteBytes(Report(), "earlier report\r\n");
  PressOk(texts, services_, "sepic");
  EXPECT_EQ(boxes_.boxes, (std::vector<RecordingBoxes::Box>{{true, "sepic", kMinimumSourceInfeasible}}));
  EXPECT_TRUE(launches_.empty());
  EXPECT_EQ(ReadBytes(Report()), "earlier report\r\n");
}

// A source too low for the losses: the words say what takes the power and what to change.
TEST_F(PressOkTest, ADesignWithoutSolutionSaysWhatToChange) {
  FieldTexts texts = DefaultFieldTexts();
  texts[0] = "5";  // Vin_min
  WriteBytes(Report(), "earlier report\r\n");
  PressOk(texts, services_, "sepic");
  services_.language = Language::English;
  PressOk(texts, services_, "sepic");
  EXPECT_EQ(
      boxes_.boxes,
      (std::vector<RecordingBoxes::Box>{
          {true, "sepic",
           "Паразитные сопротивления и падение на диоде забирают больше, чем источник может дать при "
           "Vin_min: у схемы нет решения (Aa_min). Повысьте Vin_min, уменьшите ток Iout или "
           "сопротивления RL1 и Rsw."},
          {true, "sepic",
           "The parasitic resistances and the diode drop take more than the source can give at Vin_min: "
           "the circuit has no solution there (Aa_min). Raise Vin_min, lower the current Iout, or lower "
           "the resistances RL1 and Rsw."}}));
  EXPECT_TRUE(launches_.empty());
  EXPECT_EQ(ReadBytes(Report()), "earlier report\r\n");
}

// In English: the English report and notice, the English words for a design without
// solution, and the platform's fault texts, as in Russian.
TEST_F(PressOkTest, InEnglishEveryTextIsEnglish) {
  services_.language = Language::English;
  PressOk(DefaultFieldTexts(), services_, "sepic");
  EXPECT_EQ(ReadBytes(Report()), ReadBytes(SEPIC_TEST_DATA_DIR "/default-report-en.txt"));
  FieldTexts infeasible = DefaultFieldTexts();
  infeasible[3] = "-5";
  PressOk(infeasible, services_, "sepic");
  PressOk(ZeroMinimumSourceVoltage(), services_, "sepic");
  services_.executableDirectory.clear();
  PressOk(DefaultFieldTexts(), services_, "sepic");
  EXPECT_EQ(
      boxes_.boxes,
      (std::vector<RecordingBoxes::Box>{
          {false, "sepic", "Created file " + Report()},
          {true, "sepic",
           "The losses leave the circuit no solution at the source voltage Vin_min: Al_min is outside its "
           "allowed range. Lower the resistances RL1, RL2, Rsw, Rcp, the drop Vd or the current Iout, or "
           "raise Vin_min."},
          {true, "sepic", "Floating point division by zero."},
          {false, "sepic", "Error opening file sepic.txt"}}));
}

// The English window has every word in English: nothing Cyrillic (lead bytes D0 to D3)
// is left in its caption, button, labels, hints or boxes.
TEST(WindowLanguageTest, TheEnglishWindowHasNoRussianWord) {
  const FormWords& words = FormTexts(Language::English);
  std::vector<std::string> texts{words.windowCaption, words.buttonCaption, words.infeasibleDesign,
                                 words.noSolution};
  for (const FieldWords& field : words.fields) texts.insert(texts.end(), {field.label, field.hint});
  texts.push_back(CommandTexts(Language::English).completion);
  texts.push_back(CommandTexts(Language::English).fileError);
  for (const std::string& text : texts) {
    EXPECT_EQ(text.find_first_of("\xD0\xD1\xD2\xD3"), std::string::npos) << text;
  }
}

TEST(WindowLanguageTest, TheCommandLineNamesTheWindowsLanguage) {
  const struct {
    std::vector<const char*> arguments;
    Language language;
  } rows[] = {
      {{"sepic"}, Language::Russian},
      {{"sepic", "--lang", "en"}, Language::English},
      {{"sepic", "--lang=en"}, Language::English},
      {{"sepic", "-style", "fusion", "--lang", "ru"}, Language::Russian},
      {{"sepic", "--lang", "EN"}, Language::Russian},                  // codes as the console takes them
      {{"sepic", "--lang"}, Language::Russian},                        // no code after it
      {{"sepic", "--language=en"}, Language::Russian},                 // another option
      {{"sepic", "--lang", "en", "--lang", "ru"}, Language::Russian},  // the last one
  };
  for (const auto& row : rows) {
    EXPECT_EQ(WindowLanguage(static_cast<int>(row.arguments.size()), row.arguments.data()), row.language)
        << row.arguments.size() << " arguments, the last " << row.arguments.back();
  }
}

}  // namespace
}  // namespace sepic
