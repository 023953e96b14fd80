#pragma once
// COM for the calling thread: a single-threaded apartment, for good or for
// the lifetime of an object.
#include <objbase.h>

// Enters the apartment for the rest of the thread's life (the wizard's
// thread, whose windows host COM objects). S_FALSE when it was in it already.
inline HRESULT StartComForThread() { return CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE); }

// The apartment while the object lives, left again if this object entered it.
class ComApartment {
public:
    ComApartment() : result_(StartComForThread()) {}
    ~ComApartment() {
        if (SUCCEEDED(result_)) {
            CoUninitialize();
        }
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

    // A thread already in the multithreaded apartment can still use COM.
    bool Usable() const { return SUCCEEDED(result_) || result_ == RPC_E_CHANGED_MODE; }
    HRESULT Result() const { return result_; }

private:
    HRESULT result_;
};

// An owned COM interface pointer, released when it goes.
template <class T>
class ComPtr {
public:
    ComPtr() = default;
    ~ComPtr() { Reset(); }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;

    T* Get() const { return pointer_; }
    T* operator->() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }
    // For the calls that hand out an interface: releases the old one first.
    T** Out() {
        Reset();
        return &pointer_;
    }
    void** OutVoid() { return reinterpret_cast<void**>(Out()); }
    template <class U>
    HRESULT QueryInterface(REFIID iid, ComPtr<U>& other) const {
        return pointer_->QueryInterface(iid, other.OutVoid());
    }
    void Reset() {
        if (pointer_ != nullptr) {
            pointer_->Release();
            pointer_ = nullptr;
        }
    }

private:
    T* pointer_ = nullptr;
};
