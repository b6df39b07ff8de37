/*
 * Shows one GTK file chooser at a time and reports its answer through a callback. Show fills gOpen
 * and returns without waiting; Pump runs GTK's events, in which OnResponse turns gOpen into
 * gClosed, and then calls the callback. These two slots decide whether a new request is refused,
 * so a dialog counts as busy until its answer has been handed over. Close empties both without
 * calling the callback.
 */
#include "engine/filedialog/NativeFileDialog.h"

#include <gtk/gtk.h>

#include <cctype>
#include <clocale>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

enum class GtkState { NotStarted, Started, Failed };
// Leaves NotStarted once and does not return to it, so a failed start is not tried again and its
// outcome is logged once.
GtkState gState = GtkState::NotStarted;

struct OpenDialog {
  GtkFileChooserNative* dialog = nullptr;
  NativeFileDialog::Request request;
  NativeFileDialog::Done done;
};
std::optional<OpenDialog> gOpen;

struct Closed {
  NativeFileDialog::Done done;
  NativeFileDialog::Outcome outcome;
  std::string path;
};
// The answer waits here between OnResponse and Pump, so the caller's code runs outside GTK's
// signal handler.
std::optional<Closed> gClosed;

bool StartGtk() {
  if (gState == GtkState::NotStarted) {
    // The program's numbers and texts are read and written in the "C" locale: GTK must not set
    // the process locale from the environment. Its own texts may follow the person's language.
    gtk_disable_setlocale();
    std::setlocale(LC_MESSAGES, "");
    gState = gtk_init_check(nullptr, nullptr) ? GtkState::Started : GtkState::Failed;
    if (gState == GtkState::Failed)
      Log::Info("The file dialogs cannot be shown: GTK found no display");
    else
      Log::Info("The file dialogs run on GTK " + std::to_string(gtk_get_major_version()) + "." +
                std::to_string(gtk_get_minor_version()) + "." + std::to_string(gtk_get_micro_version()));
  }
  return gState == GtkState::Started;
}

void OnResponse(GtkNativeDialog* native, gint response, gpointer) {
  if (!gOpen || GTK_FILE_CHOOSER_NATIVE(native) != gOpen->dialog) return;
  Closed closed{std::move(gOpen->done), NativeFileDialog::Outcome::Cancelled, {}};
  if (response == GTK_RESPONSE_ACCEPT) {
    // GTK gives null when the choice has no local file name; the path then stays empty and the
    // outcome stays Cancelled. A name that is given belongs to the caller, hence g_free.
    if (gchar* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(native))) {
      closed.path = name;
      g_free(name);
    }
    if (!closed.path.empty()) {
      closed.outcome = NativeFileDialog::Outcome::Chosen;
      if (gOpen->request.kind == NativeFileDialog::Kind::Save)
        closed.path = NativeFileDialog::WithFilterExtension(closed.path, gOpen->request.filters);
    }
  }
  // Destroying a native dialog does not release the reference got from
  // gtk_file_chooser_native_new; the unref does, and it must read gOpen before the reset.
  gtk_native_dialog_destroy(native);
  g_object_unref(gOpen->dialog);
  gOpen.reset();
  gClosed = std::move(closed);
}

}  // namespace

std::string NativeFileDialog::CaseFreePattern(const std::string& pattern) {
  std::string out;
  for (char c : pattern) {
    const auto u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up are parts of multi-byte UTF-8 characters and pass through unchanged, as
    // do digits and signs: "*.p7" gives "*.[pP]7".
    if (std::isalpha(u) && u < 0x80) {
      out += '[';
      out += static_cast<char>(std::tolower(u));
      out += static_cast<char>(std::toupper(u));
      out += ']';
    } else {
      out += c;
    }
  }
  return out;
}

std::string NativeFileDialog::WithFilterExtension(const std::string& path, const std::vector<Filter>& filters) {
  const std::filesystem::path chosen(path);
  if (chosen.has_extension() || filters.empty() || filters.front().patterns.empty()) return path;
  const std::string& pattern = filters.front().patterns.front();
  // Needs "*." and at least one literal character after it: "*.*" and "*.tx?" name no single
  // extension, so the path is left alone.
  if (pattern.size() < 3 || pattern.compare(0, 2, "*.") != 0 ||
      pattern.find_first_of("*?[", 2) != std::string::npos)
    return path;
  // Dropping the star leaves the extension with its dot: "/a/scene" and "*.qzx" give
  // "/a/scene.qzx".
  const std::string longer = path + pattern.substr(1);
  std::error_code code;
  // The dialog asked about overwriting the name as chosen, not the longer one, so an existing file
  // of the longer name is not picked unasked.
  if (std::filesystem::exists(longer, code)) return path;
  return longer;
}

bool NativeFileDialog::Available() { return StartGtk(); }

bool NativeFileDialog::IsOpen() { return gOpen.has_value(); }

void NativeFileDialog::Show(const Request& request, Done done) {
  // Calling an empty std::function throws, so a missing callback becomes one that does nothing.
  if (!done) done = [](Outcome, const std::string&) {};
  if (gOpen || gClosed) {
    done(Outcome::Busy, {});
    return;
  }
  if (!StartGtk()) {
    done(Outcome::Unavailable, {});
    return;
  }
  GtkFileChooserAction action = GTK_FILE_CHOOSER_ACTION_OPEN;
  const char* accept = "_Открыть";
  if (request.kind == Kind::Save) {
    action = GTK_FILE_CHOOSER_ACTION_SAVE;
    accept = "_Сохранить";
  } else if (request.kind == Kind::Folder) {
    action = GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER;
    accept = "_Выбрать";
  }
  GtkFileChooserNative* dialog = gtk_file_chooser_native_new(request.title.c_str(), nullptr, action, accept, "_Отмена");
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  if (request.kind == Kind::Save) {
    gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
    if (!request.suggestedName.empty()) gtk_file_chooser_set_current_name(chooser, request.suggestedName.c_str());
  }
  if (request.kind != Kind::Folder)
    for (const Filter& f : request.filters) {
      GtkFileFilter* filter = gtk_file_filter_new();
      gtk_file_filter_set_name(filter, f.name.c_str());
      for (const std::string& pattern : f.patterns) gtk_file_filter_add_pattern(filter, CaseFreePattern(pattern).c_str());
      gtk_file_chooser_add_filter(chooser, filter);  // the chooser takes the filter
    }
  // Filled before the signal is connected and the dialog shown, since OnResponse ignores a
  // response without it. The request is copied because a save needs its filters after Show has
  // returned.
  gOpen = OpenDialog{dialog, request, std::move(done)};
  g_signal_connect(dialog, "response", G_CALLBACK(OnResponse), nullptr);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
  Log::Info("File dialog open: \"" + request.title + "\"");
}

void NativeFileDialog::Pump() {
  if (gState != GtkState::Started) return;
  // Bounded: a frame never waits for GTK, however busy it is.
  for (int i = 0; i < 64 && g_main_context_pending(nullptr); ++i) g_main_context_iteration(nullptr, FALSE);
  if (gClosed) {
    // The slot is emptied before the callback runs, so the callback may itself call Show without
    // getting Busy.
    Closed closed = std::move(*gClosed);
    gClosed.reset();
    Log::Info(closed.outcome == Outcome::Chosen ? "File dialog chose " + closed.path : std::string("File dialog cancelled"));
    if (closed.done) closed.done(closed.outcome, closed.path);
  }
}

void NativeFileDialog::Close() {
  gClosed.reset();
  if (!gOpen) return;
  GtkFileChooserNative* dialog = gOpen->dialog;
  // Emptied before the dialog is destroyed: a response arriving from here on finds no gOpen and is
  // ignored.
  gOpen.reset();
  gtk_native_dialog_destroy(GTK_NATIVE_DIALOG(dialog));
  g_object_unref(dialog);
  for (int i = 0; i < 64 && g_main_context_pending(nullptr); ++i) g_main_context_iteration(nullptr, FALSE);
}

}  // namespace engine
