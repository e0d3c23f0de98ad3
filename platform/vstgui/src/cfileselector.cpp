/*
 * Lets the user pick a file by running zenity or kdialog as a child process and reading the path
 * it prints. CNewFileSelector gathers a request, and runModal hands it to the registered runner
 * or, without one, to DesktopFileDialog. That one searches PATH, builds the program's arguments
 * and blocks until the dialog ends. An empty result stands for a cancel, a failure or no dialog
 * program alike.
 */
#include "vstgui/cfileselector.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

extern char** environ;

namespace VSTGUI {
namespace {

// Not owned: a runner must stay alive while it is set, and nullptr brings back the desktop dialog.
IFileDialogRunner* gRunner = nullptr;

// The path of an executable program found on PATH, or an empty string.
std::string findProgram(const char* name)
{
    const char* path = std::getenv("PATH");
    if (!path) return {};
    std::string dirs(path);
    size_t start = 0;
    while (start <= dirs.size()) {
        // The last entry has no colon after it, so the end of the string stands in. For
        // "/usr/bin:/bin" the ends are 8 and 13, and the next start, 14, stops the loop.
        const size_t end = std::min(dirs.find(':', start), dirs.size());
        std::string candidate = dirs.substr(start, end - start) + "/" + name;
        struct stat info;
        // Empty PATH entries are skipped. The regular file test is needed because directories can
        // pass the X_OK check too.
        if (end > start && stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return {};
}

// Runs the program with the arguments, no shell between; its standard output, or nothing
// when it fails or answers with a non-zero status (the dialog's cancel).
bool runForOutput(const std::string& program, const std::vector<std::string>& args,
                  std::string& output)
{
    int pipeFds[2];
    // Close-on-exec keeps both pipe ends out of the child; the copy dup2 makes on its standard
    // output stays open.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    std::vector<char*> argv;
    // These pointers lead into args, which must stay unchanged until the spawn returns.
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent holds the write end, read would never report the end of the output and the
    // loop below would hang.
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return false;
    }
    char buffer[4096];
    // The output is drained before waitpid; the other way round, a child blocked on a full pipe
    // would never exit.
    for (;;) {
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n > 0) {
            output.append(buffer, static_cast<size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    close(pipeFds[0]);
    int status = 0;
    // Collects the child so that it does not stay behind as a zombie; a signal only restarts the
    // wait.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string withSlash(const std::string& dir)
{
    // An empty directory stays empty, since a lone slash would mean the root.
    if (dir.empty() || dir.back() == '/') return dir;
    return dir + "/";
}

// The argument list for the program (argv[0] is its name).
std::vector<std::string> arguments(const std::string& program, const FileDialogRequest& request)
{
    std::vector<std::string> args{program};
    // "/presets" and "a.fxp" give "/presets/a.fxp" when saving; when opening, just "/presets/".
    const std::string start = withSlash(request.initialDirectory) +
                              (request.save ? request.defaultSaveName : std::string());
    // Compares the bare name, so callers must pass that and not the path findProgram returned.
    if (program == "kdialog") {
        if (!request.title.empty()) args.insert(args.end(), {"--title", request.title});
        args.push_back(request.save ? "--getsavefilename" : "--getopenfilename");
        // The start is positional and the filter follows it, so a placeholder is needed when there
        // is none.
        args.push_back(start.empty() ? "." : start);
        std::string filter;
        for (const CFileExtension& ext : request.extensions)
            filter += (filter.empty() ? "" : "\n") + std::string("*.") + ext.getExtension() + "|" +
                      ext.getDescription();
        if (!filter.empty()) args.push_back(filter);
        return args;
    }
    args.push_back("--file-selection");
    if (request.save) args.push_back("--save");
    if (!request.title.empty()) args.push_back("--title=" + request.title);
    if (!start.empty()) args.push_back("--filename=" + start);
    for (const CFileExtension& ext : request.extensions)
        args.push_back(std::string("--file-filter=") + ext.getDescription() + " | *." +
                       ext.getExtension());
    return args;
}

}  // namespace

std::vector<std::string> DesktopFileDialog::run(const FileDialogRequest& request)
{
    // Without a display neither program could open a window.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return {};
    for (const char* name : {"zenity", "kdialog"}) {
        const std::string program = findProgram(name);
        if (program.empty()) continue;
        std::string output;
        // A cancelled or failed dialog ends the search; going on would show the user a second
        // dialog.
        if (!runForOutput(program, arguments(name, request), output)) return {};
        // The program ends its answer with a line break that is not part of the path.
        while (!output.empty() && (output.back() == '\n' || output.back() == '\r'))
            output.pop_back();
        if (output.empty()) return {};
        return {output};
    }
    return {};
}

CNewFileSelector* CNewFileSelector::create(CFrame* parent, Style style)
{
    return new CNewFileSelector(style);
}

CNewFileSelector::CNewFileSelector(Style style) { request_.save = style == kSelectSaveFile; }

void CNewFileSelector::setDialogRunner(IFileDialogRunner* runner) { gRunner = runner; }

void CNewFileSelector::setTitle(UTF8StringPtr title) { request_.title = title ? title : ""; }

void CNewFileSelector::setInitialDirectory(UTF8StringPtr path)
{
    request_.initialDirectory = path ? path : "";
}

void CNewFileSelector::setDefaultSaveName(UTF8StringPtr name)
{
    request_.defaultSaveName = name ? name : "";
}

void CNewFileSelector::addFileExtension(const CFileExtension& extension)
{
    request_.extensions.push_back(extension);
}

bool CNewFileSelector::runModal()
{
    DesktopFileDialog desktop;
    IFileDialogRunner* runner = gRunner ? gRunner : &desktop;
    selected_ = runner->run(request_);
    // Whatever a runner returns, only the first file is kept unless several are allowed.
    if (!allowMultiple_ && selected_.size() > 1) selected_.resize(1);
    return !selected_.empty();
}

UTF8StringPtr CNewFileSelector::getSelectedFile(uint32_t index) const
{
    // The pointer leads into selected_ and holds only until the next runModal or the end of this
    // object. An index past the end gives nullptr.
    return index < selected_.size() ? selected_[index].c_str() : nullptr;
}

}  // namespace VSTGUI
