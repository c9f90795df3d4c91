// Shell links: the user's "Send To" folder and the shortcuts in it, made by
// the shell's own IShellLinkW and IPersistFile.
#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cwchar>
#include <memory>

#include "platform/platform.h"
#include "platform/win32/file_names.h"
#include "platform/win32/system.h"

namespace platform {
namespace {

// A COM interface, released when it goes.
struct Releaser {
  void operator()(IUnknown* object) const { object->Release(); }
};
template <typename Interface>
using ComPointer = std::unique_ptr<Interface, Releaser>;

// COM for the length of a scope, on this thread (a single-threaded apartment,
// as the shell's objects want).
class ComScope {
 public:
  ComScope() : result_(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  ~ComScope() {
    if (SUCCEEDED(result_)) ::CoUninitialize();
  }
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;
  // S_FALSE and RPC_E_CHANGED_MODE: COM was there already, which serves too.
  bool Usable() const { return SUCCEEDED(result_) || result_ == RPC_E_CHANGED_MODE; }

 private:
  HRESULT result_;
};

ErrorCode ErrorOf(HRESULT result) {
  if (HRESULT_FACILITY(result) == FACILITY_WIN32) {
    return static_cast<ErrorCode>(HRESULT_CODE(result));
  }
  return ErrorCode::kAccessDenied;
}

// The text as a W function takes it: NUL-terminated.
std::wstring WideText(TextView text) { return std::wstring(text.begin(), text.end()); }

}  // namespace

Text SendToFolder() {
  PWSTR path = nullptr;
  if (FAILED(::SHGetKnownFolderPath(FOLDERID_SendTo, KF_FLAG_CREATE, nullptr, &path))) {
    ::CoTaskMemFree(path);
    return {};
  }
  Text folder = win32::TextFromNative(path, std::wcslen(path));
  ::CoTaskMemFree(path);
  return folder;
}

ErrorCode CreateShortcut(TextView link_path, TextView target, TextView arguments,
                         TextView working_folder) {
  const ComScope com;
  if (!com.Usable()) return ErrorCode::kAccessDenied;
  IShellLinkW* raw_link = nullptr;
  HRESULT result = ::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_IShellLinkW, reinterpret_cast<void**>(&raw_link));
  if (FAILED(result)) return ErrorOf(result);
  const ComPointer<IShellLinkW> link(raw_link);
  if (FAILED(result = link->SetPath(WideText(target).c_str())) ||
      FAILED(result = link->SetArguments(WideText(arguments).c_str())) ||
      FAILED(result = link->SetWorkingDirectory(WideText(working_folder).c_str()))) {
    return ErrorOf(result);
  }
  IPersistFile* raw_file = nullptr;
  result = link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&raw_file));
  if (FAILED(result)) return ErrorOf(result);
  const ComPointer<IPersistFile> file(raw_file);
  result = file->Save(WideText(link_path).c_str(), TRUE);
  return FAILED(result) ? ErrorOf(result) : ErrorCode::kSuccess;
}

}  // namespace platform
