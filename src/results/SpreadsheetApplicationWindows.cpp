// The spreadsheet export on Windows reaches the spreadsheet application through automation:
// the one registered as "Excel.Application", else LibreOffice Calc through LibreOffice's own
// automation server, "com.sun.star.ServiceManager". Each is driven late-bound, by member name.
#include "generation/StepFailure.h"
#include "results/DispatchWindows.h"
#include "results/SpreadsheetApplication.h"

using automation::Argument;
using automation::Dispatch;

namespace {

const QString kMissing = QStringLiteral("No spreadsheet application found.");

// The calls of the export, one automation call per cell, as the application's own object
// model has them.
class ExcelSpreadsheet : public SpreadsheetApplication {
public:
    explicit ExcelSpreadsheet(Dispatch application) : m_application(std::move(application)) {}

    void addWorkbook() override { m_workbook = m_application.get(L"Workbooks").call(L"Add"); }
    void setVisible(bool visible) override {
        m_application.put(L"Visible", Argument::boolean(visible));
    }
    // The title goes to the cell itself, its default property; row 1 as a 16-bit number.
    void setTitle(int column, const QString& title) override {
        sheet()
            .get(L"cells", {Argument::int16(1), Argument::int32(column)})
            .put(nullptr, Argument::text(title));
    }
    void setValue(int row, int column, const QString& text) override {
        sheet()
            .get(L"cells", {Argument::int32(row), Argument::int32(column)})
            .put(L"Value", Argument::text(text));
    }
    void autoFitColumns() override { sheet().get(L"Columns").run(L"AutoFit"); }
    // The filled workbook is the user's unsaved work: closing it must ask to save. There is no
    // step left to report a failure at, and a server without the property keeps its own notion.
    void release() override {
        if (!m_workbook) return;
        try {
            m_workbook.put(L"Saved", Argument::boolean(false));
        } catch (const StepFailure&) {
        }
    }

private:
    Dispatch sheet() const {
        if (!m_workbook) throw StepFailure(QStringLiteral("No workbook is open."));
        return m_workbook.get(L"ActiveSheet");
    }

    Dispatch m_application;
    Dispatch m_workbook;
};

// The same calls in LibreOffice's object model: cells count from 0 there.
class CalcSpreadsheetWindows : public SpreadsheetApplication {
public:
    explicit CalcSpreadsheetWindows(const Dispatch& manager)
        : m_desktop(manager.call(L"createInstance",
                                 {Argument::text(QStringLiteral("com.sun.star.frame.Desktop"))})) {}

    void addWorkbook() override {
        m_document = m_desktop.call(
            L"loadComponentFromURL",
            {Argument::text(QStringLiteral("private:factory/scalc")),
             Argument::text(QStringLiteral("_blank")), Argument::int32(0), Argument::noValues()});
    }
    void setVisible(bool visible) override {
        document()
            .call(L"getCurrentController")
            .call(L"getFrame")
            .call(L"getContainerWindow")
            .run(L"setVisible", {Argument::boolean(visible)});
    }
    void setTitle(int column, const QString& title) override { setValue(1, column, title); }
    // Text goes in as text: "=1+1" stays what it is.
    void setValue(int row, int column, const QString& text) override {
        sheet()
            .call(L"getCellByPosition", {Argument::int32(column - 1), Argument::int32(row - 1)})
            .run(L"setString", {Argument::text(text)});
    }
    void autoFitColumns() override {
        sheet()
            .call(L"getColumns")
            .run(L"setPropertyValue",
                 {Argument::text(QStringLiteral("OptimalWidth")), Argument::boolean(true)});
    }
    void release() override {
        if (!m_document) return;
        try {
            m_document.run(L"setModified", {Argument::boolean(true)});
        } catch (const StepFailure&) {
        }
    }

private:
    const Dispatch& document() const {
        if (!m_document) throw StepFailure(QStringLiteral("No workbook is open."));
        return m_document;
    }
    Dispatch sheet() const {
        return document().call(L"getCurrentController").call(L"getActiveSheet");
    }

    Dispatch m_desktop;
    Dispatch m_document;
};

// COM for as long as the application object lives: the first base, so it is made first and
// goes last, after every object of the application.
struct ComHolder {
    std::unique_ptr<automation::ComScope> com;
};

template <typename Spreadsheet>
class WithCom : private ComHolder, public Spreadsheet {
public:
    template <typename Application>
    WithCom(std::unique_ptr<automation::ComScope> scope, Application&& application)
        : ComHolder{std::move(scope)}, Spreadsheet(std::forward<Application>(application)) {}
};

}  // namespace

std::unique_ptr<SpreadsheetApplication> SpreadsheetApplication::createOnPlatform() {
    auto com = std::make_unique<automation::ComScope>();
    if (Dispatch excel = Dispatch::create(L"Excel.Application"))
        return std::make_unique<WithCom<ExcelSpreadsheet>>(std::move(com), std::move(excel));
    if (const Dispatch office = Dispatch::create(L"com.sun.star.ServiceManager"))
        return std::make_unique<WithCom<CalcSpreadsheetWindows>>(std::move(com), office);
    throw StepFailure(kMissing);
}
