#include "ui/accessible_control.h"

#include <commctrl.h>

#include "ui/dialog_text.h"
#include "ui/hyperlink.h"

// IAccessible's id is named by __uuidof: the 64-bit import libraries of
// oleacc and uuid both define IID_IAccessible, which the linker refuses.

namespace {

constexpr wchar_t kNameProperty[] = L"_Accessible_Name_";
constexpr UINT_PTR kSubclassId = 0x5A41;

std::wstring ClassName(HWND control) {
    wchar_t name[64] = {};
    GetClassNameW(control, name, 64);
    return name;
}

// "&Cancel" is read "Cancel", "A && B" "A & B"; the blanks that place a
// text beside another are not read.
std::wstring Readable(const std::wstring& text) {
    std::wstring plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'&' && i + 1 < text.size()) {
            ++i;
        }
        plain += text[i];
    }
    const size_t first = plain.find_first_not_of(L" \t\r\n");
    const size_t last = plain.find_last_not_of(L" \t\r\n");
    return first == std::wstring::npos ? std::wstring() : plain.substr(first, last - first + 1);
}

bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

BSTR ToBstr(const std::wstring& text) { return SysAllocStringLen(text.data(), static_cast<UINT>(text.size())); }

// The system's object for the control, with the name, role, value and the
// link's action answered here; everything else (place, state, focus,
// navigation) is the system's.
class AccessibleControl final : public IAccessible {
public:
    AccessibleControl(HWND control, IAccessible* standard) : control_(control), standard_(standard) {}

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
        if (!out) {
            return E_POINTER;
        }
        if (id == IID_IUnknown || id == IID_IDispatch || id == __uuidof(IAccessible)) {
            *out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = InterlockedDecrement(&references_);
        if (left == 0) {
            standard_->Release();
            delete this;
        }
        return left;
    }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return standard_->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return standard_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return standard_->GetIDsOfNames(id, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* params,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argument) override {
        return standard_->Invoke(member, id, locale, flags, params, result, exception, argument);
    }

    // IAccessible: answered here
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        if (!IsSelf(child)) {
            return standard_->get_accName(child, name);
        }
        *name = ToBstr(AccessibleName(control_));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (!IsSelf(child)) {
            return standard_->get_accRole(child, role);
        }
        const long own = AccessibleRole(control_);
        if (own == 0) {
            return standard_->get_accRole(child, role);
        }
        role->vt = VT_I4;
        role->lVal = own;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        if (!IsSelf(child) || AccessibleRole(control_) != ROLE_SYSTEM_PROGRESSBAR) {
            return standard_->get_accValue(child, value);
        }
        *value = ToBstr(AccessibleValue(control_));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        const HRESULT result = standard_->get_accState(child, state);
        if (SUCCEEDED(result) && IsSelf(child) && state->vt == VT_I4) {
            const long role = AccessibleRole(control_);
            if ((role == ROLE_SYSTEM_CHECKBUTTON || role == ROLE_SYSTEM_RADIOBUTTON) &&
                SendMessageW(control_, BM_GETCHECK, 0, 0) == BST_CHECKED) {
                state->lVal |= STATE_SYSTEM_CHECKED;
            }
            if (role == ROLE_SYSTEM_LINK) {
                state->lVal |= STATE_SYSTEM_LINKED | STATE_SYSTEM_FOCUSABLE;
            }
        }
        return result;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        if (IsSelf(child) && AccessibleRole(control_) == ROLE_SYSTEM_LINK) {
            *action = SysAllocString(L"Jump");
            return S_OK;
        }
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        if (IsSelf(child) && AccessibleRole(control_) == ROLE_SYSTEM_LINK) {
            PostMessageW(GetParent(control_), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control_), STN_CLICKED),
                         reinterpret_cast<LPARAM>(control_));
            return S_OK;
        }
        return standard_->accDoDefaultAction(child);
    }

    // IAccessible: the system's
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return standard_->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override { return standard_->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
        return standard_->get_accChild(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
        return standard_->get_accDescription(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* text) override {
        return standard_->get_accHelp(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* text) override {
        return standard_->get_accKeyboardShortcut(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return standard_->get_accFocus(child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return standard_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
        return standard_->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return standard_->put_accValue(child, value);
    }

private:
    HWND control_;
    IAccessible* standard_;
    LONG references_ = 1;
};

LRESULT CALLBACK AnswerAccessibilityQuery(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                          DWORD_PTR) {
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
        IAccessible* standard = nullptr;
        if (SUCCEEDED(CreateStdAccessibleObject(control, OBJID_CLIENT, __uuidof(IAccessible),
                                                reinterpret_cast<void**>(&standard)))) {
            auto* own = new AccessibleControl(control, standard);
            const LRESULT result = LresultFromObject(__uuidof(IAccessible), wParam, own);
            own->Release();
            return result;
        }
    } else if (message == WM_DESTROY) {
        // Before a hook below this one (a link's) gives the control its own procedure back.
        RemoveWindowSubclass(control, AnswerAccessibilityQuery, kSubclassId);
        RemovePropW(control, kNameProperty);
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

}  // namespace

void ExposeToScreenReaders(HWND dialog) {
    for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        SetWindowSubclass(control, AnswerAccessibilityQuery, kSubclassId, 0);
    }
}

void SetAccessibleName(HWND control, const wchar_t* name) {
    SetPropW(control, kNameProperty, reinterpret_cast<HANDLE>(const_cast<wchar_t*>(name)));
}

std::wstring AccessibleName(HWND control) {
    if (const auto* given = static_cast<const wchar_t*>(GetPropW(control, kNameProperty))) {
        return given;
    }
    if (AccessibleRole(control) == ROLE_SYSTEM_GRAPHIC) {
        // The screens' pictures show the product unless named otherwise.
        const wchar_t* product = LookupText(L"APPLICATION_NAME");
        return product ? product : L"";
    }
    const int length = GetWindowTextLengthW(control);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(control, text.data(), length + 1)));
    return Readable(text);
}

long AccessibleRole(HWND control) {
    const std::wstring kind = ClassName(control);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE));
    if (_wcsicmp(kind.c_str(), L"Button") == 0) {
        switch (style & BS_TYPEMASK) {
            case BS_CHECKBOX:
            case BS_AUTOCHECKBOX:
            case BS_3STATE:
            case BS_AUTO3STATE:
                return ROLE_SYSTEM_CHECKBUTTON;
            case BS_RADIOBUTTON:
            case BS_AUTORADIOBUTTON:
                return ROLE_SYSTEM_RADIOBUTTON;
            case BS_GROUPBOX:
                return ROLE_SYSTEM_GROUPING;
            default:
                return ROLE_SYSTEM_PUSHBUTTON;
        }
    }
    if (_wcsicmp(kind.c_str(), L"Static") == 0) {
        if (IsHyperlink(control)) {
            return ROLE_SYSTEM_LINK;
        }
        switch (style & SS_TYPEMASK) {
            case SS_BITMAP:
            case SS_ICON:
                return ROLE_SYSTEM_GRAPHIC;
            case SS_ETCHEDHORZ:
            case SS_ETCHEDVERT:
                return ROLE_SYSTEM_SEPARATOR;
            case SS_ETCHEDFRAME:
                return ROLE_SYSTEM_PANE;
            default:
                return ROLE_SYSTEM_STATICTEXT;
        }
    }
    if (_wcsicmp(kind.c_str(), PROGRESS_CLASSW) == 0) {
        return ROLE_SYSTEM_PROGRESSBAR;
    }
    if (_wcsicmp(kind.c_str(), L"Edit") == 0) {
        return ROLE_SYSTEM_TEXT;
    }
    return 0;
}

// "45%" of the bar's range; a marquee (the size is not known yet) has none.
std::wstring AccessibleValue(HWND control) {
    if ((GetWindowLongPtrW(control, GWL_STYLE) & PBS_MARQUEE) != 0) {
        return std::wstring();
    }
    PBRANGE range{};
    SendMessageW(control, PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
    const auto position = static_cast<long>(SendMessageW(control, PBM_GETPOS, 0, 0));
    const long span = range.iHigh - range.iLow;
    const long percent = span > 0 ? (position - range.iLow) * 100 / span : 0;
    return std::to_wstring(percent) + L"%";
}
