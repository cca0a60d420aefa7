/* Tambrel skin: a Qt style sheet for the main window (object name "Form1").
   Fonts and geometry are set by the program; nothing here changes a font
   size or a widget's place, and paddings stay small so captions fit the
   fixed layout (edits and combo boxes 23 px high, buttons 27 px). */

#Form1 {
    background-color: palette(button);
}

/* Frames: a light rounded outline with the bold title set into it. */
QGroupBox {
    border: 1px solid #c3cad5;
    border-radius: 6px;
    margin-top: 7px;
    color: #1f2a3a;
}

QGroupBox::title {
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 8px;
    padding: 0px 3px;
    color: #1d3f7a;
    font-weight: bold;
    background-color: palette(button);
}

QRadioButton, QCheckBox {
    spacing: 5px;
    color: #1f2a3a;
}

QRadioButton:disabled, QCheckBox:disabled {
    color: #9aa3ae;
}

/* Text boxes and drop-down lists. */
QLineEdit {
    background-color: #ffffff;
    color: #16213d;
    border: 1px solid #a9b3c1;
    border-radius: 3px;
    padding: 0px 4px;
    selection-background-color: #3b6fd8;
    selection-color: #ffffff;
}

QLineEdit:hover {
    border-color: #7f9cc9;
}

QLineEdit:focus {
    border-color: #3b6fd8;
}

QLineEdit:disabled {
    background-color: #f3f4f6;
    color: #9aa3ae;
    border-color: #cfd5dd;
}

QComboBox {
    background-color: #ffffff;
    color: #16213d;
    border: 1px solid #a9b3c1;
    border-radius: 3px;
    padding: 0px 4px 0px 6px;
}

QComboBox:hover {
    border-color: #7f9cc9;
}

QComboBox:focus, QComboBox:on {
    border-color: #3b6fd8;
}

QComboBox:disabled {
    background-color: #f3f4f6;
    color: #9aa3ae;
    border-color: #cfd5dd;
}

QComboBox::drop-down {
    subcontrol-origin: padding;
    subcontrol-position: center right;
    width: 18px;
    border-left: 1px solid #dde2e9;
}

/* A small triangle drawn with borders, so the skin needs no image files.
   The side borders must be almost, not fully, transparent: a transparent
   border is skipped and the top one is then drawn as a plain bar. */
QComboBox::down-arrow {
    width: 0px;
    height: 0px;
    border-left: 4px solid rgba(255, 255, 255, 1);
    border-right: 4px solid rgba(255, 255, 255, 1);
    border-top: 5px solid #4a5668;
}

QComboBox::down-arrow:disabled {
    border-top-color: #b8c0cb;
}

QComboBox QAbstractItemView {
    background-color: #ffffff;
    color: #16213d;
    border: 1px solid #a9b3c1;
    outline: 0px;
    selection-background-color: #dbe7fd;
    selection-color: #10223e;
}

/* Command buttons: a quiet raised face that warms up under the pointer. */
QPushButton {
    color: #1f2a3a;
    border: 1px solid #8f9bad;
    border-radius: 4px;
    padding: 1px 8px;
    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,
                                      stop: 0 #ffffff, stop: 1 #e3e8ef);
}

QPushButton:hover {
    border-color: #4f7fd0;
    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,
                                      stop: 0 #f7faff, stop: 1 #d8e5f9);
}

QPushButton:focus {
    border-color: #3b6fd8;
}

QPushButton:pressed {
    border-color: #3461b8;
    padding-top: 2px;
    padding-bottom: 0px;
    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,
                                      stop: 0 #c9d8f1, stop: 1 #e2eaf7);
}

QPushButton:disabled {
    color: #9aa3ae;
    border-color: #c9ced6;
    background-color: #eef0f3;
}

/* Progress of a generation run. */
QProgressBar {
    background-color: #ffffff;
    color: #1f2a3a;
    border: 1px solid #a9b3c1;
    border-radius: 4px;
    text-align: center;
}

QProgressBar::chunk {
    border-radius: 3px;
    margin: 1px;
    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,
                                      stop: 0 #6aa0f5, stop: 1 #2f62cc);
}

/* The results list ("Generated Words"). */
QTreeView, QListView, QTableView {
    background-color: #ffffff;
    alternate-background-color: #f6f8fb;
    color: #16213d;
    border: 1px solid #a9b3c1;
    border-radius: 3px;
    selection-background-color: #cfe0fb;
    selection-color: #10223e;
    outline: 0px;
}

QTreeView:focus, QListView:focus, QTableView:focus {
    border-color: #3b6fd8;
}

QTreeView::item:hover, QListView::item:hover, QTableView::item:hover {
    background-color: #edf3fd;
}

QTreeView::item:selected, QListView::item:selected, QTableView::item:selected {
    background-color: #cfe0fb;
    color: #10223e;
}

QHeaderView {
    background-color: transparent;
}

QHeaderView::section {
    color: #1f2a3a;
    font-weight: bold;
    padding: 2px 6px;
    border: none;
    border-bottom: 1px solid #b8c1ce;
    border-right: 1px solid #dde2e9;
    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,
                                      stop: 0 #fbfcfe, stop: 1 #e8edf3);
}

QToolTip {
    color: #16213d;
    background-color: #fffdf2;
    border: 1px solid #c9c2a3;
    padding: 2px 4px;
}
