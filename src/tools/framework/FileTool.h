#pragma once

#include <string>
#include <vector>

namespace CorvaneTool {

struct stFileItem {
    /// With its extension, without its folder.
    std::string strFileName;
    /// The folder as it was searched.
    std::string strFilePath;
};

/// Gathers the files of project folders, sorted by name within each search. A missing folder is skipped.
class FileTool {
public:
    void StartAddFileList(const std::vector<std::string>& listPathName, const std::vector<std::string>& listExtension,
                          const std::string& strLocalPath);
    /// `strExtension` is a list separated by commas. The files of subfolders come first.
    void StartAddFileList(const std::string& strPathName, const std::string& strExtension,
                          const std::string& strLocalPath, bool bSubfolders);
    /// Whether the folder itself holds a file that the name matches, which may have wildcards ("*.xml").
    static bool IsExistFile(const std::string& strPathName, const std::string& strFileName,
                            const std::string& strLocalPath);

    const std::vector<stFileItem>& GetList() const { return m_listFile; }
    void Clear() { m_listFile.clear(); }

private:
    std::vector<stFileItem> m_listFile;
};

}  // namespace CorvaneTool
