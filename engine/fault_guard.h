#pragma once
// Turns a processor fault (access violation, division by zero, ...) raised on
// this thread inside a guarded body into a C++ exception, so that the run
// ends like any other failure. The engine is compiled with
// -fnon-call-exceptions so that faulting instructions are covered by the
// unwind tables.
#include <functional>

struct ProcessorFault {
    unsigned long code;
    // False when the frames between the fault and the guard could not be
    // unwound and were left without their destructors: whatever locks they
    // held are still held by this thread.
    bool unwound;
};

// Runs `body`; a fault inside it, in our code or in any library it calls,
// leaves it as a thrown ProcessorFault.
void RunContainingFaults(const std::function<void()>& body);
