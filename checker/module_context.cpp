/*
 * Sets up and tears down the state for reading one module, and passes its progress to the job's
 * callbacks. Construction makes the context the current one, Begin opens the source and announces
 * it, and the destructor withdraws it and clears the directive and function context in the shared
 * message list.
 */
#include "checker/module_context.h"

#include "checker/job.h"
#include "checker/parser/parser.h"
#include "checker/preprocessor/builtin_macros.h"
#include "checker/preprocessor/directives.h"
#include "checker/preprocessor/keywords.h"
#include "checker/preprocessor/macro_expander.h"

namespace checker {
namespace {

ModuleContext* current_module = nullptr;

}  // namespace

ModuleContext::ModuleContext(CheckerJob& job, int index, SymbolFileWriter* symbol_file,
                             MetricsReport* metrics_report)
    : job(job),
      config(job.Config()),
      switches(config.Switches()),
      options(config.Options()),
      dialect(compiler_dialect(options.vendor)),
      messages(job.Messages()),
      index(index),
      symbol_file(symbol_file),
      metrics_report(metrics_report),
      arena(job.ModuleMemory().data(), job.ModuleMemory().size()),
      identifiers(arena, options.sizeof_in_if),
      reader(*this),
      lexer(*this),
      macros(std::make_unique<MacroExpander>(*this)),
      directives(std::make_unique<Directives>(*this)) {
    // Current() works from here on, for the parser's construction too, but not in the constructors
    // of the members above.
    current_module = this;
    enter_keywords(identifiers, dialect);
    parser = std::make_unique<Parser>(*this);
}

// A module that was abandoned may have left the list in the middle of anything.
ModuleContext::~ModuleContext() {
    messages.SetDirectiveKind(DirectiveKind::None);
    messages.SetFunctionContext({});
    current_module = nullptr;
}

ModuleContext& ModuleContext::Current() {
    return *current_module;
}

bool ModuleContext::Begin(std::string_view kind_word, std::string_view file) {
    const std::string path = job.FullPath(file);
    const std::string name = job.RelativeFileName(path);
    const bool opened = reader.PushFile(path, HeaderClass::Source, false);

    const MessageOrigin origin{name, path};
    // The note goes ahead of StartModule, which zeroes the module's counts. A failed open is
    // reported after that, so the error counts against this module.
    messages.Note(origin, "", kind_word);
    if (const auto& module_started = job.Callbacks().ModuleStarted) module_started(name);
    messages.StartModule();

    if (opened)
        predefine_macros(*this);
    else
        messages.Error(origin, Message::CannotFindFile, std::array{MessageArgument(name)});
    return opened;
}

void ModuleContext::ReportProgress() {
    const auto& progress = job.Callbacks().Progress;
    // TotalLines leaves out the current module: with 1000 lines finished and 200 read here, the
    // host gets 200 and 1200.
    if (progress) progress(reader.LinesRead(), job.TotalLines() + reader.LinesRead());
}

void ModuleContext::Yield() {
    if (const auto& yield = job.Callbacks().Yield) yield();
}

void ModuleContext::Abandon() {
    // Set before the throw, so that the list stays stopped after the exception has left this
    // module.
    messages.Stop();
    throw ModuleAbandoned{};
}

}  // namespace checker
