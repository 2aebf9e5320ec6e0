object Form1: TForm1
  Caption = 'It''s'#13#10'two' + ' lines '#$E9#233
  Font.Style = [fsBold, fsItalic]
  Tag = -$1F
  object Label1: TLabel
    Left = 8
    Top = 1.5e2
    Caption = #13
    Font.Style = []
  end
  object Panel1: TPanel
    Data = {
      0A0B
      FF}
    object Inner: TPanel
      Align = alClient
    end
  end
  object MWDBLIST: TAdsQuery
    SQL.Strings = (
      'Select *'
      'From MWDBLIST'
      12
      ident)
  end
end
