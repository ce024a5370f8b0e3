#include "app/cli/ui/ReportAndChartCommands.h"

#include "app/cli/PaintingCommands.h"
#include "app/cli/ResultsCommands.h"
#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"
#include "model/AtomicFile.h"
#include "model/ProductIdentity.h"
#include "results/ui/DrawingPainter.h"
#include "results/ui/ReportPainter.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <memory>
#include <optional>
#include <ostream>
#include <variant>

namespace orx::app::cli::ui {

using results::ui::renderDrawing;
using results::ui::reportPdf;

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

class DrawingCommand final : public cli::PaintingCommandDescription {
public:
    DrawingCommand(const cli::PaintingCommand& command, Output output)
        : PaintingCommandDescription(command)
        , output_(output) {}

    int run(std::span<const std::string> arguments, std::ostream&,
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
            if (output_ == Output::chart && !content->hasChart()) {
                err << command << ": the window of the page \"" << request->page
                    << "\" has no chart\n";
                return cli::kExitNoChart;
            }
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
        return cli::kExitOk;
    }

private:
    // The whole output is made in memory first and then replaces the file in
    // one piece: a full disk or a failure on the way leaves the old file.
    static std::optional<std::string> writeOutput(const std::string& path,
                                                  const QByteArray& contents) {
        if (const auto failure = model::writeFileAtomically(path, contents.toStdString())) {
            return "cannot write \"" + path + "\": " + *failure;
        }
        return std::nullopt;
    }

    // Qt's PNG quality picks the zlib level (100 stores, 0 packs hardest);
    // at 80 a chart is written about a quarter faster than at the default
    // and its file grows by 3 to 20 per cent.
    static constexpr int kChartPngQuality = 80;

    static std::optional<std::string> writeChart(results::ResultWindowContent& content,
                                                 const std::string& path) {
        QByteArray image;
        QBuffer buffer(&image);
        buffer.open(QIODevice::WriteOnly);
        if (!renderDrawing(content.chart()).save(&buffer, "PNG", kChartPngQuality)) {
            return "cannot write \"" + path + "\": the chart cannot be made into a PNG image";
        }
        return writeOutput(path, image);
    }

    static std::optional<std::string> writeReport(results::ResultWindowContent& content,
                                                  const std::string& path) {
        const auto document = reportPdf(content.report(), [](QPdfWriter& writer) {
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setResolution(kPdfDotsPerInch);
            writer.setTitle(QStringLiteral("Air distribution design"));
            writer.setCreator(QString::fromUtf8(model::kProductIdLine));
        });
        if (const auto* failure = std::get_if<std::string>(&document)) {
            return *failure;
        }
        return writeOutput(path, std::get<QByteArray>(document));
    }

    Output output_;
};

} // namespace

void registerGuiCommands(cli::CommandRegistry& registry) {
    static_assert(cli::kPaintingCommands[0].name == "report" &&
                  cli::kPaintingCommands[1].name == "chart");
    registry.add(std::make_unique<DrawingCommand>(cli::kPaintingCommands[0], Output::report));
    registry.add(std::make_unique<DrawingCommand>(cli::kPaintingCommands[1], Output::chart));
}

} // namespace orx::app::cli::ui
