object TestBroken: TTestBroken
  Caption = 'Broken'
  ClientHeight = 97
  ClientWidth = 451
  object Label1: TLabel
    Left = 8
    Top = 8
    Captoin = 'typo'
  end
end
