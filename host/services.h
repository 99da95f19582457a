// The service table the host hands every module: its entries reach the live host.
#pragma once

#include "records.h"

namespace host {

gauge::ServiceTable service_table();

}  // namespace host
