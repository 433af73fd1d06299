// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace gridkit::cli {

// gridkit register SERVER... [--system | --registry FILE]
int RunRegisterCommand(std::span<const std::string> args, std::ostream& out);
// gridkit unregister SERVER... [--system | --registry FILE]
int RunUnregisterCommand(std::span<const std::string> args, std::ostream& out);
// gridkit classes
int RunClassesCommand(std::span<const std::string> args, std::ostream& out);
// gridkit typelib IDENTIFIER
int RunTypelibCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace gridkit::cli
