#include "results/ui/ReportCommands.h"

#include "app/cli/ResultsCommands.h"
#include "app/pages/CommonChecks.h"
#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"
#include "model/ProductIdentity.h"
#include "model/ProjectFile.h"
#include "results/grilles/GrilleResultFamily.h"
#include "results/ui/DrawingPainter.h"
#include "results/ui/ReportPainter.h"

#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <ostream>

namespace orx::ui {

namespace {

using FamilyFactory = std::unique_ptr<results::ResultFamily> (*)(const model::DesignState&,
                                                                 const engine::ProductData&,
                                                                 const model::NumberFormat&);

// The result windows the commands can draw, by the page whose Calculate
// opens them.
struct WindowPage {
    std::string_view name;
    FamilyFactory family;
};

std::unique_ptr<results::ResultFamily> grilleWindow(const model::DesignState& state,
                                                    const engine::ProductData& data,
                                                    const model::NumberFormat& format) {
    return std::make_unique<results::grilles::GrilleResultFamily>(state, data, format);
}

constexpr std::array<WindowPage, 1> kWindowPages{{{"grilles", grilleWindow}}};

// Resolution of the PDF report; the page is A4 like the program's default
// printer page.
constexpr int kPdfDotsPerInch = 600;

enum class Output { report, chart };

struct Request {
    std::string file;
    std::string page;
    std::string output;
};

// FILE.orx, --page PAGE and -o OUT in any order.
std::optional<Request> parseRequest(std::span<const std::string> arguments) {
    Request request;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool valueFollows = i + 1 < arguments.size();
        if (argument == "--page" && valueFollows && request.page.empty()) {
            request.page = arguments[++i];
        } else if (argument == "-o" && valueFollows && request.output.empty()) {
            request.output = arguments[++i];
        } else if (request.file.empty() && !argument.starts_with("-") && !argument.empty()) {
            request.file = argument;
        } else {
            return std::nullopt;
        }
    }
    if (request.file.empty() || request.page.empty() || request.output.empty()) {
        return std::nullopt;
    }
    return request;
}

// The painting needs a GUI application; the command makes one on the
// offscreen platform when it runs on its own.
class OffscreenApplication {
public:
    OffscreenApplication() {
        if (!QCoreApplication::instance()) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            application_.emplace(argc_, argv_);
        }
    }

private:
    int argc_ = 1;
    char name_[4] = "orx";
    char* argv_[2] = {name_, nullptr};
    std::optional<QGuiApplication> application_;
};

class DrawingCommand final : public cli::Command {
public:
    explicit DrawingCommand(Output output)
        : output_(output) {}

    std::string_view name() const override {
        return output_ == Output::report ? "report" : "chart";
    }
    std::string_view arguments() const override {
        return output_ == Output::report ? "FILE.orx --page grilles -o OUT.pdf"
                                         : "FILE.orx --page grilles -o OUT.png";
    }
    std::string_view summary() const override {
        return output_ == Output::report
                   ? "run the page's Calculate checks and write the printed report as PDF"
                   : "run the page's Calculate checks and write the \"Air diffusion\" chart as "
                     "PNG";
    }

    int run(std::span<const std::string> arguments, std::ostream& out,
            std::ostream& err) const override {
        const std::string command = "orx " + std::string(name());
        const auto request = parseRequest(arguments);
        if (!request) {
            err << command << ": expected FILE.orx --page PAGE -o OUT\n";
            return cli::kExitUsage;
        }
        const auto checks =
            std::find_if(cli::resultPages().begin(), cli::resultPages().end(),
                         [&](const cli::ResultPage& page) { return page.name == request->page; });
        const auto window =
            std::find_if(kWindowPages.begin(), kWindowPages.end(),
                         [&](const WindowPage& page) { return page.name == request->page; });
        if (checks == cli::resultPages().end() || window == kWindowPages.end()) {
            err << command << ": the page \"" << request->page << "\" has no result window to "
                << (output_ == Output::report ? "print" : "draw") << "\n";
            return cli::kExitUsage;
        }

        // As in the desktop program, whose start-up sets the product line
        // that heads every report.
        model::DesignState state;
        state.productIdLine = model::kProductIdLine;
        if (const auto failure = model::openProject(request->file, state)) {
            err << "orx: " << failure->message << "\n";
            return cli::kExitFileOrDataError;
        }
        std::optional<std::string> failure = checks->checks(state);
        if (!failure) {
            failure = pages::spaceDimensionChecks(state);
        }
        if (failure) {
            err << *failure << "\n";
            return cli::kExitCheckFailed;
        }

        const OffscreenApplication application;
        try {
            const engine::SqliteProductData data(engine::dataFolder());
            const auto family = window->family(state, data, model::NumberFormat::fromEnvironment());
            if (const auto problem = output_ == Output::report
                                         ? writeReport(*family, request->output)
                                         : writeChart(*family, request->output)) {
                err << "orx: " << *problem << "\n";
                return cli::kExitFileOrDataError;
            }
        } catch (const engine::ProductDataError& error) {
            err << "orx: " << error.what() << "\n";
            return cli::kExitFileOrDataError;
        }
        out.flush();
        return cli::kExitOk;
    }

private:
    static std::optional<std::string> writeChart(results::ResultFamily& family,
                                                 const std::string& path) {
        if (!renderDrawing(family.chart()).save(QString::fromStdString(path), "PNG")) {
            return "cannot write \"" + path + "\"";
        }
        return std::nullopt;
    }

    static std::optional<std::string> writeReport(results::ResultFamily& family,
                                                  const std::string& path) {
        const results::ReportPage page = family.report();
        const QString file = QString::fromStdString(path);
        if (!QFile(file).open(QIODevice::WriteOnly)) {
            return "cannot write \"" + path + "\"";
        }
        QPdfWriter writer(file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(kPdfDotsPerInch);
        writer.setTitle(QStringLiteral("Air distribution design"));
        writer.setCreator(QString::fromUtf8(model::kProductIdLine));
        return printReport(writer, page);
    }

    Output output_;
};

} // namespace

void registerGuiCommands(cli::CommandRegistry& registry) {
    registry.add(std::make_unique<DrawingCommand>(Output::report));
    registry.add(std::make_unique<DrawingCommand>(Output::chart));
}

} // namespace orx::ui
