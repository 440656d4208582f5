#include <gtest/gtest.h>
#include <locale.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/os/LocaleNumeric.h"

namespace sepic {
namespace {

constexpr const char* kLocaleVariables[] = {"LC_ALL", "LC_NUMERIC", "LANG"};

bool LocaleAvailable(const char* name) {
  const locale_t probe = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(0));
  if (probe == static_cast<locale_t>(0)) return false;
  freelocale(probe);
  return true;
}

// Runs each test with a chosen LC_ALL and gives back the environment
// and the process locale as they were.
class LocaleNumericTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kLocaleVariables) {
      const char* value = std::getenv(name);
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
  }

  void TearDown() override {
    for (std::size_t i = 0; i < saved_.size(); ++i) {
      if (saved_[i]) {
        setenv(kLocaleVariables[i], saved_[i]->c_str(), 1);
      } else {
        unsetenv(kLocaleVariables[i]);
      }
    }
    setlocale(LC_ALL, "C");
  }

  static void UseLocale(const char* name) {
    unsetenv("LC_NUMERIC");
    unsetenv("LANG");
    setenv("LC_ALL", name, 1);
  }

 private:
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(LocaleNumericTest, CommaLocale) {
  if (!LocaleAvailable("ru_RU.UTF-8")) GTEST_SKIP() << "ru_RU.UTF-8 is not installed";
  UseLocale("ru_RU.UTF-8");
  EXPECT_EQ(UserLocaleDecimalSeparator(), u',');
}

TEST_F(LocaleNumericTest, PointLocale) {
  UseLocale("C");
  EXPECT_EQ(UserLocaleDecimalSeparator(), u'.');
}

TEST_F(LocaleNumericTest, UnknownLocaleFallsBackToPoint) {
  UseLocale("xx_NOWHERE.UTF-8");
  EXPECT_EQ(UserLocaleDecimalSeparator(), u'.');
}

TEST_F(LocaleNumericTest, NonAsciiSeparatorIsDecodedFromUtf8) {
  if (!LocaleAvailable("ps_AF.UTF-8")) GTEST_SKIP() << "ps_AF.UTF-8 is not installed";
  UseLocale("ps_AF.UTF-8");
  EXPECT_EQ(UserLocaleDecimalSeparator(), u'\u066B');
}

// The separator comes from the environment, not from the process's setlocale() state.
TEST_F(LocaleNumericTest, IgnoresTheProcessLocale) {
  if (!LocaleAvailable("ru_RU.UTF-8")) GTEST_SKIP() << "ru_RU.UTF-8 is not installed";
  ASSERT_NE(setlocale(LC_NUMERIC, "ru_RU.UTF-8"), nullptr);
  UseLocale("C");
  EXPECT_EQ(UserLocaleDecimalSeparator(), u'.');
  UseLocale("ru_RU.UTF-8");
  setlocale(LC_NUMERIC, "C");
  EXPECT_EQ(UserLocaleDecimalSeparator(), u',');
}

}  // namespace
}  // namespace sepic
