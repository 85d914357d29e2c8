/*
 * Collects files from folders into one list that grows with each search until Clear is called.
 * Both searches end in the overload that takes lists, and the other one first walks the subfolders
 * by calling itself. Paths are joined as plain text, so the local path must bring its own '/'
 * where one is needed.
 */
#include "tools/framework/FileTool.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>

#include "foundation/helpers/TextParsing.h"

namespace CorvaneTool {

namespace {

namespace fs = std::filesystem;

std::vector<fs::directory_entry> EntriesOf(const std::string& folder) {
    std::error_code missing;
    // With the error code, a folder that can't be opened yields an end iterator and so an empty
    // result, not an exception.
    std::vector<fs::directory_entry> entries(fs::directory_iterator(folder, missing), fs::directory_iterator{});
    // Directory iteration has no fixed order, so sorting keeps the list the same from run to run.
    std::sort(entries.begin(), entries.end());
    return entries;
}

}  // namespace

void FileTool::StartAddFileList(const std::vector<std::string>& listPathName,
                                const std::vector<std::string>& listExtension, const std::string& strLocalPath) {
    for (const std::string& name : listPathName) {
        const std::string folder = strLocalPath + name;
        const auto entries = EntriesOf(folder);
        // Files are grouped by extension, then by name. The test is on the end of the path and
        // heeds case; a file that ends with two of the extensions is listed twice.
        for (const std::string& extension : listExtension)
            for (const auto& entry : entries)
                if (entry.is_regular_file() && entry.path().native().ends_with(extension))
                    m_listFile.push_back({entry.path().filename(), folder});
    }
}

void FileTool::StartAddFileList(const std::string& strPathName, const std::string& strExtension,
                                const std::string& strLocalPath, bool bSubfolders) {
    // An entry's path already starts with the local path, so the recursion passes an empty one to
    // avoid adding it twice.
    for (const auto& entry : EntriesOf(strLocalPath + strPathName))
        if (bSubfolders && entry.is_directory()) StartAddFileList(entry.path(), strExtension, "", true);
    std::vector<std::string> extensions;
    VelmorFuntion::ParsingStringSpit(extensions, strExtension, ',');
    StartAddFileList(std::vector{strPathName}, extensions, strLocalPath);
}

bool FileTool::IsExistFile(const std::string& strPathName, const std::string& strFileName,
                           const std::string& strLocalPath) {
    return std::ranges::any_of(EntriesOf(strLocalPath + strPathName), [&](const fs::directory_entry& entry) {
        return entry.is_regular_file() && fnmatch(strFileName.c_str(), entry.path().filename().c_str(), 0) == 0;
    });
}

}  // namespace CorvaneTool
