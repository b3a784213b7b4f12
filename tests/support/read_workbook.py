#!/usr/bin/env python3
"""Reads a workbook back with openpyxl and prints what the tests compare, as JSON:
the sheet names; of the first sheet the frozen cell, the column widths in pixels and every cell as
[kind, value, number format, bold] (kind "s" text, "n" number, "d" date, null empty; dates in ISO);
the document's title, author, company and creation moment, and its custom properties."""
import json
import sys
import zipfile
import xml.etree.ElementTree as ElementTree

import openpyxl
from openpyxl.utils import get_column_letter

CUSTOM = "{http://schemas.openxmlformats.org/officeDocument/2006/custom-properties}property"
COMPANY = "{http://schemas.openxmlformats.org/officeDocument/2006/extended-properties}Company"


def cell_of(cell):
    if cell.value is None:
        return None
    if cell.is_date:
        kind, value = "d", cell.value.isoformat()
    elif cell.data_type == "n":
        kind, value = "n", cell.value
    else:
        kind, value = "s", str(cell.value)
    return [kind, value, cell.number_format, bool(cell.font and cell.font.b)]


def custom_properties(path):
    with zipfile.ZipFile(path) as archive:
        if "docProps/custom.xml" not in archive.namelist():
            return {}
        root = ElementTree.fromstring(archive.read("docProps/custom.xml"))
    return {p.get("name"): "".join(p.itertext()) for p in root.iter(CUSTOM)}


def company(path):
    with zipfile.ZipFile(path) as archive:
        root = ElementTree.fromstring(archive.read("docProps/app.xml"))
    found = root.find(COMPANY)
    return found.text if found is not None else None


def main(path):
    workbook = openpyxl.load_workbook(path)
    sheet = workbook.worksheets[0]
    widths = []
    for col in range(1, sheet.max_column + 1):
        width = sheet.column_dimensions[get_column_letter(col)].width
        # The file keeps a width in digits of 7 pixels, its margins included.
        widths.append(round(width * 7) if width else None)
    rows = [[cell_of(cell) for cell in row] for row in sheet.iter_rows()]
    props = workbook.properties
    print(json.dumps({
        "sheets": workbook.sheetnames,
        "freeze": sheet.freeze_panes,
        "widths": widths,
        "rows": rows,
        "title": props.title,
        "author": props.creator,
        "company": company(path),
        "created": props.created.isoformat() if props.created else None,
        "custom": custom_properties(path),
    }, ensure_ascii=False))


if __name__ == "__main__":
    main(sys.argv[1])
