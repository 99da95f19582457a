// What a Windows error code from loading a module means, for the loader's message.
#pragma once

#include <string>

namespace host {

// "error <code> (<meaning>)" for the codes a module load gives, "error <code>" for any other.
std::string describe_load_error(unsigned long code);

}  // namespace host
