/*
 * Runs FatalRuntimeError in death tests; each must exit with code 255 and print exactly the
 * anchored text. The code line appears only for a non-zero code, and the message line only for a
 * message that is neither empty nor null. ComposeFatalText builds the same layout in GBK.
 */
#include "values/fatal_error.h"

#include <gtest/gtest.h>

#include "values/gbk.h"

namespace values {
namespace {

// Death-test matchers see standard error, where the text arrives as UTF-8.
TEST(FatalRuntimeErrorDeathTest, FullText) {
  const std::string message = Utf8ToGbk("指定窗口或窗口组件不存在或尚未载入");
  EXPECT_EXIT(FatalRuntimeError(message.c_str(), 12), ::testing::ExitedWithCode(255),
              "^运行时出错!\r\n\r\n错误代码：12\r\n\r\n错误信息：指定窗口或窗口组件不存在或尚未载入\r\n$");
}

TEST(FatalRuntimeErrorDeathTest, CodeZeroAndEmptyMessageShowOnlyTheFirstLine) {
  EXPECT_EXIT(FatalRuntimeError("", 0), ::testing::ExitedWithCode(255), "^运行时出错!\r\n\r\n$");
}

TEST(FatalRuntimeErrorDeathTest, NegativeCode) {
  EXPECT_EXIT(FatalRuntimeError(nullptr, -5), ::testing::ExitedWithCode(255),
              "^运行时出错!\r\n\r\n错误代码：-5\r\n\r\n$");
}

TEST(ComposeFatalText, Gbk) {
  EXPECT_EQ(GbkToUtf8(ComposeFatalText("x", 0)), "运行时出错!\r\n\r\n错误信息：x\r\n");
}

}  // namespace
}  // namespace values
