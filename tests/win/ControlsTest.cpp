// The typed control wrappers and the data exchange on a real dialog: each test runs while the
// dialog is open (from its OnInitDialog) and then ends it.
#include "WinTestsResource.h"
#include "win/CCheckBox.h"
#include "win/CComboBox.h"
#include "win/CDataExchange.h"
#include "win/CDialog.h"
#include "win/CEdit.h"
#include "win/CListBox.h"
#include "win/CListView.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Carries one test's checks into a live dialog. The checks run inside DoModal, on the test's own
// thread, so lambdas may capture the test's locals by reference.
class ControlsDialog : public CDialog {
public:
    explicit ControlsDialog(std::function<void(ControlsDialog&)> checks)
        : CDialog(IDD_CONTROLS_DIALOG), checks_(std::move(checks)) {}

    // Opens the dialog, runs the checks on it and closes it; false when it did not open.
    static bool Run(std::function<void(ControlsDialog&)> checks) {
        // The list view class must be registered before a dialog template that holds such a
        // control is opened, or the dialog cannot be created.
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
        InitCommonControlsEx(&controls);
        ControlsDialog dialog(std::move(checks));
        // ran_ is set only after the checks have returned, so an IDOK without completed checks
        // does not count as a run. A failed ASSERT inside the checks merely returns from the
        // lambda: Run still gives true, and the test fails through the recorded failure.
        return dialog.DoModal() == IDOK && dialog.ran_;
    }

protected:
    BOOL OnInitDialog() override {
        checks_(*this);
        ran_ = true;
        // Ending the dialog during its initialisation closes it before it is ever shown, so
        // nothing flashes up and no input is needed.
        EndDialog(IDOK);
        return TRUE;
    }

private:
    std::function<void(ControlsDialog&)> checks_;
    bool ran_ = false;
};

} // namespace

TEST(Controls, EditTextAndSelection) {
    ASSERT_TRUE(ControlsDialog::Run([](ControlsDialog& dialog) {
        const auto edit = dialog.Item<CEdit>(IDC_CONTROLS_EDIT);
        ASSERT_TRUE(edit);
        EXPECT_EQ(edit.Text(), L"");
        // Characters outside ASCII, a text far longer than a small fixed buffer, and an empty text
        // that must clear the long one before it.
        for (const std::wstring text : {std::wstring(L"Gr\u00fc\u00dfe \u2013 %CURRENTDIR%\\a.txt"),
                                        std::wstring(3000, L'x'), std::wstring()}) {
            edit.SetText(text);
            EXPECT_EQ(edit.Text(), text);
        }
        edit.SetText(L"abcdef");
        edit.SelectAll();
        DWORD start = 0, end = 0;
        // The message fills both DWORDs through the pointers. The end is exclusive: all of the six
        // characters gives 0 and 6.
        edit.Send(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u);
        EXPECT_EQ(end, 6u);
        // From 2 up to but not including 3, which is the single character "c".
        edit.SetSelection(2, 3);
        edit.Send(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 2u);
        EXPECT_EQ(end, 3u);
        // The same control, found by id, generic or typed.
        EXPECT_EQ(dialog.Item(IDC_CONTROLS_EDIT).Handle(), edit.Handle());
    }));
}

// A control the template lacks reads as empty and unchecked, and takes a text without effect.
TEST(Controls, AMissingControlIsNullAndHarmless) {
    ASSERT_TRUE(ControlsDialog::Run([](ControlsDialog& dialog) {
        const auto edit = dialog.Item<CEdit>(IDC_CONTROLS_MISSING);
        // The lookup itself does not fail; it gives a wrapper that tests as false, and the calls
        // below are made on such wrappers.
        EXPECT_FALSE(edit);
        edit.SetText(L"lost");
        EXPECT_EQ(edit.Text(), L"");
        EXPECT_FALSE(dialog.Item<CCheckBox>(IDC_CONTROLS_MISSING).IsChecked());
        EXPECT_EQ(dialog.Item<CComboBox>(IDC_CONTROLS_MISSING).ItemText(0), L"");
        EXPECT_EQ(dialog.Item<CListBox>(IDC_CONTROLS_MISSING).ItemText(0), L"");
    }));
}

TEST(Controls, ComboBoxItemsSelectionAndSearch) {
    ASSERT_TRUE(ControlsDialog::Run([](ControlsDialog& dialog) {
        const auto combo = dialog.Item<CComboBox>(IDC_CONTROLS_COMBO);
        // Each call returns the index of the new item. The indexes 0, 1, 2 also show that the box
        // keeps the order of insertion: a sorted one would put the line of n's first and return 0
        // for it.
        EXPECT_EQ(combo.AddString(L"OPENDOC"), 0);
        EXPECT_EQ(combo.AddString(L"STARTEXE"), 1);
        EXPECT_EQ(combo.AddString(std::wstring(300, L'n')), 2);
        EXPECT_EQ(combo.Count(), 3);
        EXPECT_EQ(combo.SelectedIndex(), -1);
        combo.SetSelectedIndex(1);
        EXPECT_EQ(combo.SelectedIndex(), 1);
        EXPECT_EQ(combo.Text(), L"STARTEXE");
        EXPECT_EQ(combo.ItemText(0), L"OPENDOC");
        EXPECT_EQ(combo.ItemText(2), std::wstring(300, L'n'));
        // With three items, 3 is one past the last and -1 is the value for no selection; both read
        // as empty text, so a caller can pass SelectedIndex() on unchecked.
        EXPECT_EQ(combo.ItemText(3), L"");
        EXPECT_EQ(combo.ItemText(-1), L"");
        // Whole names only, without regard to case.
        EXPECT_EQ(combo.FindExact(L"startexe"), 1);
        // A prefix is not enough, although "STARTEXE" begins with it.
        EXPECT_EQ(combo.FindExact(L"START"), -1);
        // An index of -1 takes the selection away and leaves the items alone.
        combo.SetSelectedIndex(-1);
        EXPECT_EQ(combo.SelectedIndex(), -1);
        combo.ResetContent();
        EXPECT_EQ(combo.Count(), 0);
    }));
}

TEST(Controls, ListBoxItemsSelectionAndWidth) {
    ASSERT_TRUE(ControlsDialog::Run([](ControlsDialog& dialog) {
        const auto list = dialog.Item<CListBox>(IDC_CONTROLS_LIST);
        for (const wchar_t* line : {L"one", L"two", L"three"})
            list.AddString(line);
        // "three" moves up from index 2 to 1, which makes 2 the first index past the end.
        list.DeleteString(1);
        ASSERT_EQ(list.Count(), 2);
        EXPECT_EQ(list.ItemText(1), L"three");
        EXPECT_EQ(list.ItemText(2), L"");
        list.SetSelectedIndex(1);
        EXPECT_EQ(list.SelectedIndex(), 1);

        // Sideways scrolling grows to the widest line shown and never shrinks for a shorter one.
        EXPECT_EQ(list.HorizontalExtent(), 0);
        const std::wstring wide(120, L'W');
        list.WidenFor(wide);
        const int extent = list.HorizontalExtent();
        // The line has to be wider than the list, otherwise no scrolling would be needed and the
        // comparisons below would prove little.
        EXPECT_GT(extent, list.ClientRect().right);
        list.WidenFor(L"i");
        EXPECT_EQ(list.HorizontalExtent(), extent);
        // Twice the text must raise the extent again, so the width kept is a maximum and not just
        // the first one set.
        list.WidenFor(wide + wide);
        EXPECT_GT(list.HorizontalExtent(), extent);

        // Clearing the list also drops the selection made on index 1 above.
        list.ResetContent();
        EXPECT_EQ(list.Count(), 0);
        EXPECT_EQ(list.SelectedIndex(), -1);
    }));
}

TEST(Controls, ListViewRowsCellsAndSelection) {
    ASSERT_TRUE(ControlsDialog::Run([](ControlsDialog& dialog) {
        const auto table = dialog.Item<CListView>(IDC_CONTROLS_TABLE);
        table.InsertColumn(0, L"Key", 80);
        table.InsertColumn(1, L"Value", 120);
        const std::wstring longValue(700, L'v'); // longer than a first guess at the text
        const wchar_t* keys[] = {L"TEXT", L"FONT", L"LINK"};
        for (int row = 0; row < 3; ++row) {
            // InsertItem fills column 0 and returns the row it used; the second column is set
            // separately. The rows become v0, the 700 characters, and v2.
            EXPECT_EQ(table.InsertItem(row, keys[row]), row);
            table.SetItemText(row, 1, row == 1 ? longValue : L"v" + std::to_wstring(row));
        }
        // Inserted before the first: the others move down.
        EXPECT_EQ(table.InsertItem(0, L"TYPE"), 0);
        ASSERT_EQ(table.Count(), 4);
        EXPECT_EQ(table.ItemText(0, 0), L"TYPE");
        EXPECT_EQ(table.ItemText(1, 0), L"TEXT");
        EXPECT_EQ(table.ItemText(1, 1), L"v0");
        // The long value was written to row 1 and moved to row 2 with its row when TYPE was
        // inserted above.
        EXPECT_EQ(table.ItemText(2, 1), longValue);
        // The new row never got a text for its second column, and it must not take over the one of
        // the row it pushed down.
        EXPECT_EQ(table.ItemText(0, 1), L"");

        EXPECT_EQ(table.SelectedIndex(), -1);
        table.Select(2);
        EXPECT_EQ(table.SelectedIndex(), 2);
        EXPECT_EQ(table.Send(LVM_GETSELECTEDCOUNT), 1);
        // Starting at -1 makes the search include the first row. Select has to move the focus
        // along with the selection, since keyboard navigation goes on from the focused row.
        EXPECT_EQ(table.Send(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED), 2);
        // Selecting another row must release the former one; in a list that allows several
        // selected rows it would otherwise stay and the count would be 2.
        table.Select(3);
        EXPECT_EQ(table.SelectedIndex(), 3);
        EXPECT_EQ(table.Send(LVM_GETSELECTEDCOUNT), 1);
        table.Select(-1);
        EXPECT_EQ(table.SelectedIndex(), -1);

        // A cell of the second column lies right of the first column and inside the list.
        RECT cell{};
        ASSERT_TRUE(table.CellRect(1, 1, cell));
        // The first column was inserted 80 wide and the list is not scrolled, so the second cannot
        // begin before 80.
        EXPECT_GE(cell.left, 80);
        EXPECT_GT(cell.bottom, cell.top);

        table.DeleteAllItems();
        EXPECT_EQ(table.Count(), 0);
    }));
}

TEST(Controls, CheckBoxAndWindowState) {
    ASSERT_TRUE(ControlsDialog::Run([](ControlsDialog& dialog) {
        // Check boxes and radio buttons share the same wrapper, and both have to start unchecked
        // in the template.
        for (const int id : {IDC_CONTROLS_CHECK, IDC_CONTROLS_RADIO}) {
            const auto box = dialog.Item<CCheckBox>(id);
            EXPECT_FALSE(box.IsChecked());
            box.SetChecked(true);
            EXPECT_TRUE(box.IsChecked());
            // Asks Windows directly, so that an error shared by SetChecked and IsChecked cannot
            // hide itself.
            EXPECT_EQ(IsDlgButtonChecked(dialog.Hwnd(), id), BST_CHECKED);
            box.SetChecked(false);
            EXPECT_FALSE(box.IsChecked());
        }
        const CWindow ok = dialog.Item(IDOK);
        ok.Enable(false);
        EXPECT_FALSE(ok.IsEnabled());
        ok.Enable(true);
        EXPECT_TRUE(ok.IsEnabled());
        // The dialog itself is not shown yet: the button's own style tells.
        const auto visible = [&] {
            // IsWindowVisible also requires every parent to be visible and would be false here in
            // both cases, so the WS_VISIBLE bit of the button is read instead.
            return (GetWindowLongW(ok.Handle(), GWL_STYLE) & WS_VISIBLE) != 0;
        };
        ok.Hide();
        EXPECT_FALSE(visible());
        ok.Show(SW_SHOWNA);
        EXPECT_TRUE(visible());
        // The ampersand marks the access key and is drawn as an underline, but it remains part of
        // the window text.
        ok.SetText(L"&Go");
        EXPECT_EQ(ok.Text(), L"&Go");
    }));
}

// What one exchange function writes into the controls, the other direction reads back.
TEST(Controls, DataExchangeRunsBothWays) {
    struct Values {
        std::wstring text;
        bool on = false;
        int number = 0;
    };
    // The direction lies in dx, so one list of fields serves both ways. Text and check box are
    // exchanged before the number, whose result alone decides the return value: when the number is
    // refused, the first two have already been taken.
    const auto exchange = [](const CDataExchange& dx, Values& values) {
        dx.Text(IDC_CONTROLS_EDIT, values.text);
        dx.Check(IDC_CONTROLS_CHECK, values.on);
        return dx.Number(IDC_CONTROLS_NUMBER, values.number, 1, 4096);
    };
    ASSERT_TRUE(ControlsDialog::Run([&](ControlsDialog& dialog) {
        Values shown{L"Title", true, 640};
        EXPECT_TRUE(
            exchange(CDataExchange::IntoControls(dialog.Hwnd()), shown));
        EXPECT_EQ(dialog.Item(IDC_CONTROLS_EDIT).Text(), L"Title");
        EXPECT_EQ(dialog.Item(IDC_CONTROLS_NUMBER).Text(), L"640");
        EXPECT_TRUE(dialog.Item<CCheckBox>(IDC_CONTROLS_CHECK).IsChecked());

        dialog.Item(IDC_CONTROLS_EDIT).SetText(L"Other");
        dialog.Item<CCheckBox>(IDC_CONTROLS_CHECK).SetChecked(false);
        // Text and check state differ from what the controls now hold, so both must really be
        // overwritten. The number field was not touched and reads back as the 640 written before.
        Values read{L"stale", true, 640};
        const auto from = CDataExchange::OutOfControls(dialog.Hwnd());
        EXPECT_TRUE(exchange(from, read));
        EXPECT_EQ(read.text, L"Other");
        EXPECT_FALSE(read.on);
        EXPECT_EQ(read.number, 640);
    }));
}

// How a typed number is taken: the value it had comes back when its text was left as shown.
TEST(Controls, DataExchangeNumbers) {
    // The limits 1 and 4096 are themselves allowed, blanks and tabs around the digits are ignored,
    // and hexadecimal or trailing letters are refused. 5000 with 5000 before, and 0 with 0 before,
    // are taken although they lie outside the range, because the text still stands for the old
    // value.
    const struct {
        const wchar_t* typed;
        int before;
        bool taken;
        int after;
    } cases[] = {
        {L"800", 640, true, 800},   {L" 12", 640, true, 12},    {L"12 \t", 640, true, 12},
        {L"4096", 640, true, 4096}, {L"1", 640, true, 1},       {L"4097", 640, false, 640},
        {L"0", 640, false, 640},    {L"-3", 640, false, 640},   {L"12x", 640, false, 640},
        {L"", 640, false, 640},     {L"0x10", 640, false, 640}, {L"5000", 5000, true, 5000},
        {L"0", 0, true, 0},
    };
    ASSERT_TRUE(ControlsDialog::Run([&](ControlsDialog& dialog) {
        const auto from = CDataExchange::OutOfControls(dialog.Hwnd());
        for (const auto& c : cases) {
            dialog.Item(IDC_CONTROLS_NUMBER).SetText(c.typed);
            // Starts afresh for each case, so a refused text must leave exactly this value behind.
            int value = c.before;
            EXPECT_EQ(from.Number(IDC_CONTROLS_NUMBER, value, 1, 4096), c.taken) << c.typed;
            EXPECT_EQ(value, c.after) << c.typed;
        }
    }));
}
