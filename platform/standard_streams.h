// The standard streams (descriptors 0, 1 and 2) of a program that may be started with some of them
// closed. Each closed one is opened on /dev/null before the program opens anything, so that no file,
// font or socket it opens later takes a standard number, and nothing written to stdout or stderr lands
// in one; an output named after a stream that was closed (as /dev/stdout names descriptor 1) is then
// told apart by its name.
#pragma once

namespace plat {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed; `closed` gets bit N set for each
// descriptor N that was. False when /dev/null could not be opened (a standard descriptor stays closed).
bool OpenClosedStandardStreams(unsigned& closed);

// The standard descriptor (0, 1 or 2) a path names, or -1. Its symbolic links are followed one at a
// time until it reads /dev/fd/N, /proc/self/fd/N, /proc/<this process>/fd/N or
// /proc/<this process>/task/<this process>/fd/N; what the descriptor holds is never looked at, so
// /dev/null names none even when a standard descriptor is open on it.
int StandardStreamNamed(const char* path);

}  // namespace plat
