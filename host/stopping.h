// What a host stopped by a signal leaves behind: the trace written so far, one line saying why it
// stopped, and no picture's temporary file. A stop (SIGTERM, SIGINT, SIGHUP) may come at any
// instruction, so its handler does only what is safe there: it writes what the trace buffer holds,
// removes the temporary being written and says so, then ends the process by the same signal.
#pragma once

#include <cstddef>
#include <string>

namespace host {

// The handlers of the stop signals; SIGXFSZ (a file past the size limit) is ignored, so that the
// write past the limit fails as on a full disk and the run ends with that write's error.
void stop_cleanly_on_signals();

// The host's trace, the standard output, through a buffer of its own that a stop still writes
// out (stdio's buffer could not be written from a signal handler). Each returns false when a write
// failed, errno saying why.
bool write_trace(const char* text, size_t length);
bool flush_trace();

// The file a picture (at `picture`) is written to before it takes its name: removed by a stop
// meanwhile. It is made (mkstemp on the template given) with the stops held off, so that no stop
// falls between its making and its record.
int create_picture_temporary(std::string& template_path, const std::string& picture);
void picture_temporary_done();  // renamed or removed: nothing to remove any more

}  // namespace host
