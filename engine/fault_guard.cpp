#include "engine/fault_guard.h"

#include <windows.h>

#include <unwind.h>

#include <csetjmp>
#include <cstdint>
#include <mutex>

namespace {

// The innermost guard of this thread: where a fault that cannot be unwound
// resumes; its own address lies inside the guard's frame.
struct Recovery {
    std::jmp_buf resume;
};
thread_local Recovery* tRecovery = nullptr;
thread_local DWORD tFaultCode = 0;

bool IsProcessorFault(DWORD code) {
    switch (code) {
        case EXCEPTION_ACCESS_VIOLATION:
        case EXCEPTION_ARRAY_BOUNDS_EXCEEDED:
        case EXCEPTION_DATATYPE_MISALIGNMENT:
        case EXCEPTION_FLT_DIVIDE_BY_ZERO:
        case EXCEPTION_FLT_INVALID_OPERATION:
        case EXCEPTION_ILLEGAL_INSTRUCTION:
        case EXCEPTION_IN_PAGE_ERROR:
        case EXCEPTION_INT_DIVIDE_BY_ZERO:
        case EXCEPTION_INT_OVERFLOW:
        case EXCEPTION_PRIV_INSTRUCTION:
            return true;
        default:
            return false;  // stack overflow cannot be unwound safely; C++ throws pass through
    }
}

#if defined(__i386__)
// The 32-bit program unwinds with DWARF tables, which only our own code has:
// a frame of the C runtime or of a system library stops the unwinder, and a
// throw that cannot reach its handler ends the process. Before throwing,
// walk the stack as the unwinder would and see whether it gets past the guard.
struct StackWalk {
    uintptr_t guardFrame;
    bool reached;
};

_Unwind_Reason_Code StepTowardsTheGuard(_Unwind_Context* context, void* data) {
    auto* walk = static_cast<StackWalk*>(data);
    if (_Unwind_GetCFA(context) > walk->guardFrame) {
        walk->reached = true;
        return _URC_NORMAL_STOP;
    }
    return _URC_NO_REASON;
}

// Set while the stack is walked: a fault there (a frame the walk misread)
// resumes at the guard at once.
thread_local bool tWalking = false;

bool UnwinderReachesTheGuard() {
    StackWalk walk{reinterpret_cast<uintptr_t>(tRecovery), false};
    tWalking = true;
    _Unwind_Backtrace(StepTowardsTheGuard, &walk);
    tWalking = false;
    return walk.reached;
}

[[noreturn]] void ResumeAtTheGuard() {
    tWalking = false;
    std::longjmp(tRecovery->resume, 1);
}
#endif

// Entered as if the faulting instruction had called it.
[[noreturn]] void ThrowProcessorFault() {
#if defined(__i386__)
    if (!UnwinderReachesTheGuard()) {
        ResumeAtTheGuard();
    }
#endif
    throw ProcessorFault{tFaultCode, true};
}

LONG CALLBACK OnException(EXCEPTION_POINTERS* info) {
    const DWORD code = info->ExceptionRecord->ExceptionCode;
    if (tRecovery == nullptr || !IsProcessorFault(code)) {
        return EXCEPTION_CONTINUE_SEARCH;
    }
    CONTEXT* context = info->ContextRecord;
#if defined(__i386__)
    if (tWalking) {
        context->Eip = reinterpret_cast<DWORD>(&ResumeAtTheGuard);
        return EXCEPTION_CONTINUE_EXECUTION;
    }
#endif
    tFaultCode = code;
    // The unwinder looks up the instruction before a return address, so the
    // pretended return address is one byte into the faulting instruction:
    // the lookup then lands on that instruction's own unwind region.
#if defined(_M_X64) || defined(__x86_64__)
    context->Rsp -= sizeof(DWORD64);
    *reinterpret_cast<DWORD64*>(context->Rsp) = context->Rip + 1;
    context->Rip = reinterpret_cast<DWORD64>(&ThrowProcessorFault);
#else
    context->Esp -= sizeof(DWORD);
    *reinterpret_cast<DWORD*>(context->Esp) = context->Eip + 1;
    context->Eip = reinterpret_cast<DWORD>(&ThrowProcessorFault);
#endif
    return EXCEPTION_CONTINUE_EXECUTION;
}

}  // namespace

void RunContainingFaults(const std::function<void()>& body) {
    static std::once_flag installed;
    std::call_once(installed, [] { AddVectoredExceptionHandler(1, OnException); });
    Recovery recovery;
    struct Nesting {
        Recovery* const outer;
        ~Nesting() { tRecovery = outer; }
    } const nesting{tRecovery};
    tRecovery = &recovery;
    // Nothing set up before this point changes afterwards, so it is intact
    // when a fault resumes here with the frames below skipped.
    if (setjmp(recovery.resume) != 0) {
        throw ProcessorFault{tFaultCode, false};
    }
    body();
}
