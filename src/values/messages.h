#pragma once
// Texts of the value services, as GBK bytes (the program's own encoding).

namespace values::messages {

// 运行时出错!
inline constexpr char kRuntimeError[] = "\xd4\xcb\xd0\xd0\xca\xb1\xb3\xf6\xb4\xed!";
// 错误代码：
inline constexpr char kErrorCode[] = "\xb4\xed\xce\xf3\xb4\xfa\xc2\xeb\xa3\xba";
// 错误信息：
inline constexpr char kErrorMessage[] = "\xb4\xed\xce\xf3\xd0\xc5\xcf\xa2\xa3\xba";
// 错误 (caption of the fatal error's message box)
inline constexpr char kErrorCaption[] = "\xb4\xed\xce\xf3";
// 分配 %zu 字节内存失败!
inline constexpr char kAllocationFailed[] =
    "\xb7\xd6\xc5\xe4 %zu \xd7\xd6\xbd\xda\xc4\xda\xb4\xe6\xca\xa7\xb0\xdc!";

}  // namespace values::messages
