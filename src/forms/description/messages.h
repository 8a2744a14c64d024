#pragma once
// Texts of the form block reader, as GBK bytes (the program's own encoding).

namespace forms::messages {

// 载入窗口模板数据段出错!
inline constexpr char kFormBlockDamaged[] =
    "\xd4\xd8\xc8\xeb\xb4\xb0\xbf\xda\xc4\xa3\xb0\xe5\xca\xfd\xbe\xdd\xb6\xce\xb3\xf6\xb4\xed!";

}  // namespace forms::messages
