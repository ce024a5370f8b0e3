#include "app/cli/ui/ReportAndChartCommands.h"

#include "app/cli/ResultsCommands.h"
#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"
#include "model/ProductIdentity.h"
#include "results/ui/DrawingPainter.h"
#include "results/ui/ReportPainter.h"

#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <memory>
#include <optional>
#include <ostream>
#include <variant>

namespace orx::app::cli::ui {

using results::ui::printReport;
using results::ui::renderDrawing;

namespace {

// Resolution of the PDF report; the page is A4 like the program's default
// printer page.
constexpr int kPdfDotsPerInch = 600;

enum class Output { report, chart };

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
    std::string arguments() const override {
        return cli::pageArguments(output_ == Output::report ? "pdf" : "png");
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
        const auto request = cli::parsePageRequest(arguments, true);
        if (!request) {
            err << command << ": expected FILE.orx --page PAGE -o OUT\n";
            return cli::kExitUsage;
        }
        auto opened = cli::openCheckedProject(*request, command, err);
        if (const int* exitCode = std::get_if<int>(&opened)) {
            return *exitCode;
        }
        const cli::CheckedProject& project = std::get<cli::CheckedProject>(opened);

        const OffscreenApplication application;
        try {
            const engine::SqliteProductData data(engine::dataFolder());
            const auto content = project.family->resultWindow(
                project.state, data, model::NumberFormat::fromEnvironment());
            if (const auto problem = output_ == Output::report
                                         ? writeReport(*content, request->output)
                                         : writeChart(*content, request->output)) {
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
    static std::optional<std::string> writeChart(results::ResultWindowContent& content,
                                                 const std::string& path) {
        if (!renderDrawing(content.chart()).save(QString::fromStdString(path), "PNG")) {
            return "cannot write \"" + path + "\"";
        }
        return std::nullopt;
    }

    static std::optional<std::string> writeReport(results::ResultWindowContent& content,
                                                  const std::string& path) {
        const results::ReportPage page = content.report();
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

} // namespace orx::app::cli::ui
