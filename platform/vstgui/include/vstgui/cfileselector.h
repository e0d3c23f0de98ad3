#pragma once
// Open and save dialogs through the desktop's dialog program (zenity, else kdialog).

#include <memory>
#include <string>
#include <vector>

#include "vstgui/cbaseobject.h"

namespace VSTGUI {

class CFrame;

class CFileExtension
{
public:
    CFileExtension(UTF8StringPtr description, UTF8StringPtr extension,
                   UTF8StringPtr mimeType = nullptr, int32_t macType = 0,
                   UTF8StringPtr uti = nullptr)
        : description_(description ? description : ""), extension_(extension ? extension : ""),
          mimeType_(mimeType ? mimeType : ""), uti_(uti ? uti : ""), macType_(macType)
    {}

    UTF8StringPtr getDescription() const { return description_.c_str(); }
    UTF8StringPtr getExtension() const { return extension_.c_str(); }
    UTF8StringPtr getMimeType() const { return mimeType_.c_str(); }
    UTF8StringPtr getUTI() const { return uti_.c_str(); }
    int32_t getMacType() const { return macType_; }

private:
    std::string description_;
    std::string extension_;
    std::string mimeType_;
    std::string uti_;
    int32_t macType_;
};

// One dialog as the selector asks for it.
struct FileDialogRequest {
    bool save = false;
    std::string title;
    std::string initialDirectory;
    std::string defaultSaveName;
    std::vector<CFileExtension> extensions;
};

// Runs a dialog; an empty result means cancelled.
class IFileDialogRunner
{
public:
    virtual ~IFileDialogRunner() = default;
    virtual std::vector<std::string> run(const FileDialogRequest& request) = 0;
};

class CNewFileSelector : public CBaseObject
{
public:
    enum Style { kSelectFile = 0, kSelectSaveFile = 1 };

    static CNewFileSelector* create(CFrame* parent = nullptr, Style style = kSelectFile);

    // Replaces the desktop dialog program, e.g. with a scripted one in tests; nullptr restores it.
    static void setDialogRunner(IFileDialogRunner* runner);

    void setTitle(UTF8StringPtr title);
    void setInitialDirectory(UTF8StringPtr path);
    void setDefaultSaveName(UTF8StringPtr name);
    void addFileExtension(const CFileExtension& extension);
    void setAllowMultiFileSelection(bool state) { allowMultiple_ = state; }

    // Blocks until the dialog closes; true when a file was chosen.
    bool runModal();
    int32_t getNumSelectedFiles() const { return static_cast<int32_t>(selected_.size()); }
    UTF8StringPtr getSelectedFile(uint32_t index) const;

    CLASS_METHODS_NOCOPY(CNewFileSelector, CBaseObject)

private:
    explicit CNewFileSelector(Style style);

    FileDialogRequest request_;
    std::vector<std::string> selected_;
    bool allowMultiple_ = false;
};

// The runner that starts the desktop's dialog program; no program or no display: cancelled.
class DesktopFileDialog : public IFileDialogRunner
{
public:
    std::vector<std::string> run(const FileDialogRequest& request) override;
};

}  // namespace VSTGUI
