// The standard streams (descriptors 0, 1 and 2) of a program that may be started with some of them
// closed. Each closed one is opened on /dev/null before the program opens anything, so that no file,
// font or socket it opens later takes a standard number, and nothing written to stdout or stderr lands
// in one.
#pragma once

namespace plat {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed; `closed`, when given, gets bit N
// set for each descriptor N that was. False when /dev/null could not be opened (a standard descriptor
// stays closed).
bool OpenClosedStandardStreams(unsigned* closed = nullptr);

}  // namespace plat
