#pragma once

#include <initializer_list>
#include <string>

namespace engine {

/// A library of the system opened when it is first needed rather than at the start, so that what the game uses only
/// now and then (the network, the desktop's notifications) costs no memory until then.
class SharedLibrary {
public:
    /// Opens the first of the names that the system has; a library that none names stays closed.
    explicit SharedLibrary(std::initializer_list<const char*> names);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool IsOpen() const { return m_handle != nullptr; }
    /// Why it could not be opened, or a function of it found; empty while all went well.
    const std::string& Error() const { return m_error; }

    /// Sets `function` to the library's function of that name. A name that it lacks closes the library, so that one
    /// missing function leaves it unused as a whole: ask IsOpen once all are found.
    template <typename Function>
    void Find(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(FindSymbol(name));
    }

private:
    void* FindSymbol(const char* name);

    void* m_handle = nullptr;
    std::string m_error;
};

}  // namespace engine
